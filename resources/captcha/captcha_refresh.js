// Loads a new captcha image; the time stamp keeps the browser from showing the cached one.
function refreshCaptcha() {
  var image = document.getElementById("captcha_image");
  if (image)
    image.src = "{#CAPTCHALINK#}&t=" + new Date().getTime();
}

// The image and the button reload it; bound here, since in a handler attribute a control of the
// form named "refreshCaptcha" would stand in for the function.
document.addEventListener("DOMContentLoaded", function () {
  var image = document.getElementById("captcha_image");
  var button = document.getElementById("captcha_refresh");
  if (image)
    image.addEventListener("click", function () { refreshCaptcha(); });
  if (button)
    button.addEventListener("click", function () { refreshCaptcha(); });
});
