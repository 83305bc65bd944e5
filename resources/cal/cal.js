// The date text of a picked day; month counts from 1, day and month get two digits.
function formatDate(date, month, year) {
  var day = (date < 10 ? "0" : "") + date;
  month = (month < 10 ? "0" : "") + month;
  return {#calDateFormat#};
}

// -- DynCal begin --
var calMonthNames = ["{#calJan#}", "{#calFeb#}", "{#calMar#}", "{#calApr#}", "{#calMay#}", "{#calJun#}",
                     "{#calJul#}", "{#calAug#}", "{#calSep#}", "{#calOkt#}", "{#calNov#}", "{#calDez#}"];
var calDayNames = ["{#calMo#}", "{#calTu#}", "{#calWe#}", "{#calTh#}", "{#calFr#}", "{#calSa#}", "{#calSu#}"];
// What a screen reader says for the controls that show only a sign, and for the pop-up.
var calControlNames = { open: "{#calOpen#}", prev: "{#calPrev#}", next: "{#calNext#}", month: "{#calMonth#}",
                        year: "{#calYear#}", title: "{#calTitle#}" };

// A calendar pop-up. It writes its trigger button and its pop-up right after the script that
// creates it; picking a day calls callback, a function or the name of one, with day, month (1-12)
// and year, the pop-up as this. The name gives the ids of the button and the pop-up.
// The pop-up is used with the keyboard: the arrow keys move between days, Page Up and Page Down
// change the month, Enter picks, Escape closes.
function DynCal(name, callback, firstYear, lastYear) {
  this.name = name;
  this.callback = callback;
  this.firstYear = parseInt(firstYear, 10);
  this.lastYear = parseInt(lastYear, 10);
  var today = new Date();
  if (isNaN(this.firstYear))
    this.firstYear = today.getFullYear();
  if (isNaN(this.lastYear) || this.lastYear < this.firstYear)
    this.lastYear = this.firstYear;
  this.year = Math.min(Math.max(today.getFullYear(), this.firstYear), this.lastYear);
  this.month = this.year == today.getFullYear() ? today.getMonth() : 0;
  this.day = this.year == today.getFullYear() ? today.getDate() : 1;
  this.build(document.currentScript);
}

DynCal.prototype.element = function (tag, className, text) {
  var element = document.createElement(tag);
  if (className)
    element.className = className;
  if (text !== undefined)
    element.textContent = text;
  return element;
};

DynCal.prototype.build = function (script) {
  var self = this;
  var wrap = this.element("span", "dyncal");
  this.trigger = this.element("button", "dyncal-trigger", "\u25BC");
  this.trigger.type = "button";
  this.trigger.id = this.name + "_trigger";
  this.trigger.setAttribute("aria-label", calControlNames.open);
  this.trigger.setAttribute("aria-haspopup", "dialog");
  this.trigger.setAttribute("aria-expanded", "false");
  this.trigger.setAttribute("aria-controls", this.name + "_popup");
  this.trigger.onclick = function () { self.toggleCal(); };

  this.popup = this.element("div", "dyncal-popup");
  this.popup.id = this.name + "_popup";
  this.popup.setAttribute("role", "dialog");
  this.popup.setAttribute("aria-label", calControlNames.title);
  this.popup.hidden = true;
  this.popup.onkeydown = function (event) { self.onKey(event); };

  var head = this.element("div", "dyncal-head");
  this.prevButton = this.element("button", "dyncal-prev", "\u2039");
  this.prevButton.type = "button";
  this.prevButton.setAttribute("aria-label", calControlNames.prev);
  this.prevButton.onclick = function () { self.moveMonth(-1); };
  this.monthSelect = this.element("select", "dyncal-month");
  this.monthSelect.setAttribute("aria-label", calControlNames.month);
  for (var m = 0; m < 12; m++) {
    var monthOption = this.element("option", "", calMonthNames[m]);
    monthOption.value = String(m);
    this.monthSelect.appendChild(monthOption);
  }
  this.monthSelect.onchange = function () { self.month = parseInt(self.monthSelect.value, 10); self.render(); };
  this.yearSelect = this.element("select", "dyncal-year");
  this.yearSelect.setAttribute("aria-label", calControlNames.year);
  for (var y = this.firstYear; y <= this.lastYear; y++) {
    var yearOption = this.element("option", "", String(y));
    yearOption.value = String(y);
    this.yearSelect.appendChild(yearOption);
  }
  this.yearSelect.onchange = function () { self.year = parseInt(self.yearSelect.value, 10); self.render(); };
  this.nextButton = this.element("button", "dyncal-next", "\u203A");
  this.nextButton.type = "button";
  this.nextButton.setAttribute("aria-label", calControlNames.next);
  this.nextButton.onclick = function () { self.moveMonth(1); };
  head.appendChild(this.prevButton);
  head.appendChild(this.monthSelect);
  head.appendChild(this.yearSelect);
  head.appendChild(this.nextButton);

  var grid = this.element("table", "dyncal-grid");
  var headRow = this.element("tr");
  for (var d = 0; d < 7; d++)
    headRow.appendChild(this.element("th", "", calDayNames[d]));
  var gridHead = this.element("thead");
  gridHead.appendChild(headRow);
  grid.appendChild(gridHead);
  this.gridBody = this.element("tbody");
  grid.appendChild(this.gridBody);

  this.popup.appendChild(head);
  this.popup.appendChild(grid);
  wrap.appendChild(this.trigger);
  wrap.appendChild(this.popup);
  if (script && script.parentNode)
    script.parentNode.insertBefore(wrap, script.nextSibling);
  else
    document.body.appendChild(wrap);
};

DynCal.prototype.daysInMonth = function () {
  var date = new Date(2000, 0, 1);
  date.setFullYear(this.year, this.month + 1, 0);
  return date.getDate();
};

DynCal.prototype.render = function () {
  var self = this;
  var days = this.daysInMonth();
  this.day = Math.min(Math.max(this.day, 1), days);
  this.monthSelect.value = String(this.month);
  this.yearSelect.value = String(this.year);
  this.prevButton.disabled = this.year == this.firstYear && this.month == 0;
  this.nextButton.disabled = this.year == this.lastYear && this.month == 11;
  var first = new Date(2000, 0, 1);
  first.setFullYear(this.year, this.month, 1);
  var offset = (first.getDay() + 6) % 7; // weeks start on Monday
  var today = new Date();
  while (this.gridBody.firstChild)
    this.gridBody.removeChild(this.gridBody.firstChild);
  var day = 1;
  for (var row = 0; day <= days; row++) {
    var tr = this.element("tr");
    for (var col = 0; col < 7; col++) {
      var cell = this.element("td");
      if ((row > 0 || col >= offset) && day <= days) {
        var button = this.element("button", "dyncal-day", String(day));
        button.type = "button";
        button.setAttribute("data-day", String(day));
        button.tabIndex = day == this.day ? 0 : -1;
        if (day == today.getDate() && this.month == today.getMonth() && this.year == today.getFullYear())
          button.className += " dyncal-today";
        button.onclick = (function (picked) { return function () { self.pick(picked); }; })(day);
        cell.appendChild(button);
        day++;
      }
      tr.appendChild(cell);
    }
    this.gridBody.appendChild(tr);
  }
};

DynCal.prototype.focusDay = function () {
  var button = this.gridBody.querySelector('button[data-day="' + this.day + '"]');
  if (button)
    button.focus();
};

// Moves by whole months within the year range; false when the range ends there.
DynCal.prototype.moveMonth = function (step) {
  var month = this.month + step;
  var year = this.year + Math.floor(month / 12);
  month = ((month % 12) + 12) % 12;
  if (year < this.firstYear || year > this.lastYear)
    return false;
  this.year = year;
  this.month = month;
  this.render();
  return true;
};

DynCal.prototype.moveDay = function (step) {
  var day = this.day + step;
  if (day < 1) {
    if (!this.moveMonth(-1))
      return;
    day += this.daysInMonth();
  } else if (day > this.daysInMonth()) {
    day -= this.daysInMonth();
    if (!this.moveMonth(1))
      return;
  }
  this.day = day;
  this.render();
  this.focusDay();
};

DynCal.prototype.onKey = function (event) {
  var onDay = event.target && event.target.className && event.target.className.indexOf("dyncal-day") >= 0;
  switch (event.key) {
  case "Escape":
    this.toggleCal();
    break;
  case "ArrowLeft":
    if (!onDay) return;
    this.moveDay(-1);
    break;
  case "ArrowRight":
    if (!onDay) return;
    this.moveDay(1);
    break;
  case "ArrowUp":
    if (!onDay) return;
    this.moveDay(-7);
    break;
  case "ArrowDown":
    if (!onDay) return;
    this.moveDay(7);
    break;
  case "PageUp":
    this.moveMonth(-1);
    this.focusDay();
    break;
  case "PageDown":
    this.moveMonth(1);
    this.focusDay();
    break;
  default:
    return;
  }
  event.preventDefault();
};

DynCal.prototype.pick = function (day) {
  this.day = day;
  var callback = typeof this.callback == "function" ? this.callback : window[this.callback];
  if (typeof callback == "function")
    callback.call(this, day, this.month + 1, this.year);
};

// Shows the pop-up with the focus on the current day, or hides it and gives the focus back
// to the trigger button.
DynCal.prototype.toggleCal = function () {
  if (this.popup.hidden) {
    this.render();
    this.popup.hidden = false;
    this.trigger.setAttribute("aria-expanded", "true");
    this.focusDay();
  } else {
    var hadFocus = this.popup.contains(document.activeElement);
    this.popup.hidden = true;
    this.trigger.setAttribute("aria-expanded", "false");
    if (hadFocus)
      this.trigger.focus();
  }
};
// -- DynCal end --
