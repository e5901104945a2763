// The one connection to zvhost serve's events that every page of the site shares (see
// live-page.js): it hands each event to every page, and the server's greeting, kept up to
// date with the changes since, to each page that comes later.
'use strict';

var pages = [];
var greeting = null;
var keptChanges = 64;

var source = new EventSource('/.zvhost/events');
source.onmessage = function (event) {
  var message = JSON.parse(event.data);
  if (message.type === 'hello') {
    greeting = message;
  } else if (greeting && message.type === 'change') {
    greeting.latest = message.change;
    greeting.failure = message.failure;
    greeting.recent.push(message);
    if (greeting.recent.length > keptChanges) greeting.recent.shift();
  }
  pages.forEach(function (port) {
    port.postMessage(message);
  });
};

onconnect = function (event) {
  var port = event.ports[0];
  pages.push(port);
  port.onmessage = function (message) {
    if (message.data === 'closed') pages = pages.filter(function (other) { return other !== port; });
  };
  port.start();
  if (greeting) port.postMessage(greeting);
};
