// Keeps a page that zvhost serve sends in step with its site: the page reloads itself when a
// change publishes it again, and shows zvhost's error over itself while the site fails to
// publish. zvhost adds this script to the pages it serves, never to those it publishes; its
// element names the page, the server and the number of the change the page was sent after.
// Every page of the site shares one connection to the server's events through a shared worker
// (a browser keeps only a few connections to one server open), or has its own where there is
// none.
(function () {
  'use strict';

  var script = document.currentScript;
  var page = script.getAttribute('data-page');
  var server = script.getAttribute('data-server');
  var seen = Number(script.getAttribute('data-change'));
  var eventsAddress = '/.zvhost/events';
  var overlay = null;
  var reloading = false;

  function reload() {
    if (reloading) return;
    reloading = true;
    location.reload();
  }

  function showFailure(text) {
    if (!text) {
      if (overlay) overlay.remove();
      overlay = null;
      return;
    }
    if (!overlay) {
      overlay = document.createElement('div');
      overlay.id = 'zvhost-failure';
      var shadow = overlay.attachShadow({ mode: 'open' });
      shadow.innerHTML =
        '<style>' +
        ':host{all:initial;position:fixed;left:0;right:0;bottom:0;z-index:2147483647}' +
        'div{margin:0;padding:12px 16px;background:#b71c1c;color:#fff;font:14px/1.4 sans-serif;' +
        'box-shadow:0 -2px 8px rgba(0,0,0,.4)}' +
        'p{margin:4px 0 0;font:13px/1.4 monospace;white-space:pre-wrap;word-break:break-word}' +
        '</style>' +
        '<div role="alert"><strong>zvhost could not publish the site; ' +
        'the pages stay as they were last published.</strong><p></p></div>';
      document.documentElement.appendChild(overlay);
    }
    overlay.shadowRoot.querySelector('p').textContent = text;
  }

  function touchesThisPage(change) {
    return change.everyPage || change.pages.indexOf(page) >= 0;
  }

  // A change after the one the page was sent after: the page reloads when it is published
  // again, or when changes in between are not known.
  function takeChange(change) {
    if (change.change <= seen) return;
    if (change.change !== seen + 1 || touchesThisPage(change)) return reload();
    seen = change.change;
    showFailure(change.failure);
  }

  function takeGreeting(hello) {
    if (hello.server !== server) return reload();
    hello.recent.forEach(takeChange);
    if (hello.latest > seen) return reload();
    showFailure(hello.failure);
  }

  function take(message) {
    if (reloading) return;
    if (message.type === 'hello') takeGreeting(message);
    else if (message.type === 'change') takeChange(message);
  }

  if (typeof SharedWorker === 'function') {
    try {
      var worker = new SharedWorker('/.zvhost/live-worker.js', { name: 'zvhost live preview' });
      worker.port.onmessage = function (event) {
        take(event.data);
      };
      worker.port.start();
      addEventListener('pagehide', function () {
        worker.port.postMessage('closed');
      });
      return;
    } catch (error) {
      // No worker for this page: it listens itself.
    }
  }
  var source = new EventSource(eventsAddress);
  source.onmessage = function (event) {
    take(JSON.parse(event.data));
  };
})();
