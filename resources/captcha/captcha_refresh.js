// Loads a new captcha image; the time stamp keeps the browser from showing the cached one.
function refreshCaptcha() {
  var image = document.getElementById("captcha_image");
  if (image)
    image.src = "{#CAPTCHALINK#}&t=" + new Date().getTime();
}
