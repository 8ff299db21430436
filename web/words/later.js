// Which words of index.html's elements come when. Those of LATER come once
// the page's messages are in, after the first prompt: the footer, under the
// console, whose words are the most of the page's first words, so that every
// language's first visit fits its bytes. Those of NOTICES, and every data-
// attribute, only when the page cannot run as it should (console/notices.js).
// Every other is in the page from its first paint. "ID" is an element's words,
// "ID.ATTRIBUTE" one of its attributes: the description, which no one sees,
// waits too.
export const LATER = ['typing', 'keys', 'taps', 'description.content'];
export const NOTICES = ['needs', 'from-disk-why', 'from-disk-open'];
