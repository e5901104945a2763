// Keyboard and screen-reader access to the menus of a published page. The page names the
// menus by their ids in this script's data-menus attribute; each is either a menu opened by a
// hidden check box and its label, or one whose button toggles the class "show" on the menu.
// Every trigger becomes a named button that reports whether its menu is open, Enter and Space
// toggle it, and Escape closes an open menu and puts the focus back on its trigger. The menus'
// own markup, style and scripts stay as they are.
(function () {
  'use strict';

  var script = document.currentScript;
  var ids = ((script && script.getAttribute('data-menus')) || '').split(/\s+/).filter(Boolean);
  var menus = [];

  // The name of the navigation landmark the trigger stands in.
  function nameOf(trigger) {
    var landmark = trigger.closest('nav');
    return (landmark && landmark.getAttribute('aria-label')) || 'Menu';
  }

  // The label that toggles a hidden check box cannot take a button's role, so a transparent
  // button over the whole label takes the focus, the clicks and the keys in its place.
  function checkBoxMenu(id) {
    var box = document.getElementById(id + '-button');
    if (!box || box.type !== 'checkbox') return null;
    var label = document.querySelector('label[for="' + id + '-button"]');
    if (!label) return null;
    var panel = document.getElementById(id);
    var trigger = document.createElement('button');
    trigger.type = 'button';
    trigger.style.cssText = 'position:absolute;left:0;top:0;width:100%;height:100%;margin:0;padding:0;' +
      'border:0;background:transparent;color:inherit;cursor:inherit;';
    if (panel) trigger.setAttribute('aria-controls', id);
    label.appendChild(trigger);
    // A button inside a label does not toggle its check box by itself.
    trigger.addEventListener('click', function () { box.click(); });
    return {
      trigger: trigger,
      panel: panel,
      isOpen: function () { return box.checked; },
      close: function () {
        box.checked = false;
        box.dispatchEvent(new Event('change', { bubbles: true }));
      },
      watch: function (update) { box.addEventListener('change', update); },
    };
  }

  function classMenu(id) {
    var trigger = document.querySelector('.' + id + '-button');
    var root = trigger && trigger.closest('.' + id);
    if (!root) return null;
    return {
      trigger: trigger,
      panel: root,
      isOpen: function () { return root.classList.contains('show'); },
      toggle: function () { trigger.click(); },
      close: function () { root.classList.remove('show'); },
      watch: function (update) {
        new MutationObserver(update).observe(root, { attributes: true, attributeFilter: ['class'] });
      },
    };
  }

  function holdsFocus(menu) {
    var focused = document.activeElement;
    return focused === menu.trigger || (menu.panel !== null && menu.panel.contains(focused));
  }

  function update(menu) {
    menu.trigger.setAttribute('aria-expanded', menu.isOpen() ? 'true' : 'false');
  }

  function attach(menu) {
    menu.trigger.setAttribute('role', 'button');
    menu.trigger.setAttribute('aria-label', nameOf(menu.trigger));
    update(menu);
    menu.watch(function () { update(menu); });
    // A button answers Enter and Space by itself; a link answers Enter only, and Space would
    // scroll the page.
    if (menu.trigger.localName !== 'button') {
      menu.trigger.addEventListener('keydown', function (event) {
        if (event.key !== ' ') return;
        event.preventDefault();
        menu.toggle();
      });
    }
    menus.push(menu);
  }

  // Escape closes the open menu that holds the focus, or every open menu when none does, and
  // leaves the focus on the trigger of the menu it closed.
  function closeOnEscape(event) {
    if (event.key !== 'Escape') return;
    var open = menus.filter(function (menu) { return menu.isOpen(); });
    if (open.length === 0) return;
    var focused = open.filter(holdsFocus);
    var closing = focused.length > 0 ? focused : open;
    closing.forEach(function (menu) {
      menu.close();
      update(menu);
    });
    closing[0].trigger.focus();
  }

  ids.forEach(function (id) {
    var menu = checkBoxMenu(id) || classMenu(id);
    if (menu) attach(menu);
  });
  // A script may close a menu without an event of its own (a link click unchecking the box).
  document.addEventListener('click', function () { menus.forEach(update); });
  document.addEventListener('keydown', closeOnEscape);
})();
