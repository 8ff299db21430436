# The page's words in English, the source of every other language's.
# In the order in which they appear on the page, from the top.
#
# Keep as they are in every language: gcd (the program's name), gcd's own
# output (its prompt, "GCD(a,b) = g" and " (relatively prime)"), the numbers
# handed in as { $variables } (gcd's own digits), key names such as Ctrl-D
# where the message says so, and the markup <kbd>...</kbd>, <code>...</code>
# and <a>...</a>, whose text may be translated but whose tags stay.

## Before the first prompt: the page's head, heading, console and buttons.
## These words are in the page from its first paint, before anything else loads.

# The browser tab's title, and what a search engine shows.
title = gcd: greatest common divisor calculator
description =
    .content = Work out the greatest common divisor of two integers, and see Euclid's method step by step. Runs in your browser; nothing is sent anywhere.
# The words after "gcd" in the page's heading.
subtitle = greatest common divisor
# The name a screen reader gives the chooser of the page's language, which
# lists each language by its own name.
language-chooser = Language
# Shown where the browser has no WebAssembly.
needs = This page runs gcd in the browser, and for that it needs WebAssembly, which this browser does not have or has turned off.
# Shown when the page was opened from disk (a file: address); a command that
# serves the folder follows it, then the next sentence with the address to open.
from-disk-why = This page was opened as a file, and browsers do not let such a page load gcd. Serve its folder and open it from there, with Python for example:
from-disk-open = then open <a>http://localhost:8000/</a>.
# The word while gcd.wasm loads, and what replaces it when the page cannot
# start: $file is the page's file that did not load (such as main.js),
# $status the server's answer (such as "404 Not Found"), both as they are.
loading = gcd is loading…
    .data-status = gcd could not start: { $file } did not load ({ $status }). Press Start again to try again.
    .data-connection = gcd could not start: { $file } did not load (the connection failed). Press Start again to try again.
    .data-unknown = gcd could not start: one of its files did not load. Press Start again to try again.
# The name a screen reader gives the console's transcript of gcd's output.
transcript =
    .aria-label = gcd's transcript
# The label of the line where a learner types for gcd. It says in the page's
# language what gcd's prompt, shown in English above it, asks for.
line =
    .aria-label = Input two integers or zeros to terminate (separated by a comma)
line-hint = Each answer's steps follow the console; Tab goes to them.
# The buttons under the console.
to-steps = See the steps
end-input = End input
start-again = Start again
new-pair = New pair
two-boxes = Two boxes

## The steps panel, before any answer.

steps-heading = Euclid's steps
# Until the first answer; and when a part of the panel did not load: $file and
# $status as above, $failure a fault of the page's own, as the browser words it.
steps-pair = The steps of the latest answer show here.
    .data-status = The steps cannot be shown: { $file } did not load ({ $status }). The next answer tries again.
    .data-connection = The steps cannot be shown: { $file } did not load (the connection failed). The next answer tries again.
    .data-other = The steps cannot be shown: { $failure }. The next answer tries again.
copy-link = Copy link
print = Print

## The footer, under the page, which comes just after the first prompt.

# <kbd>12,18</kbd> and <kbd>0,0</kbd> are typed as they are; a key's name in
# <kbd> is as the language's keyboards label it.
typing = Type two integers separated by a comma, such as <kbd>12,18</kbd>, and press <kbd>Enter</kbd> (on a phone, the keyboard's send key); <kbd>0,0</kbd> ends. gcd runs in this page: nothing is sent anywhere.
keys = <kbd>Up</kbd> and <kbd>Down</kbd> recall earlier lines, <kbd>Ctrl-U</kbd> clears the line, <kbd>Ctrl-D</kbd> on an empty line ends the input, <kbd>Ctrl-C</kbd> stops gcd when no text is selected. Click an answer, or press <kbd>Alt-Up</kbd> and <kbd>Alt-Down</kbd>, to see its steps; <kbd>Tab</kbd> from the line goes to them.
# On a touch screen, in place of the keys above. "End input", "Start again" and
# "See the steps" are the buttons' words above.
taps = End input hands over what is typed and ends the input; Start again starts a new run. Tap an answer to see its steps, or See the steps to go to them.

## The app a browser installs from the page, and its name on a home screen.

app =
    .name = gcd: greatest common divisor
    .description = The greatest common divisor of pairs of integers, worked out by Euclid's method, offline in the browser.

## The end of a run of gcd, said in the transcript under gcd's last line.

# $status is gcd's exit status, a number, as a shell gives it (130: stopped
# with Ctrl-C). Keep the numbers 0, 1, 2 as they are.
run-ended =
    { $status ->
        [0] gcd ended with status 0: every pair it read had both its numbers.
        [1] gcd ended with status 1: reading its input or writing its output failed.
        [2] gcd ended with status 2: some pair had a number missing or too large.
        [130] gcd was stopped with Ctrl-C.
       *[other] gcd ended with status { $status }.
    }
# When gcd.wasm could not be fetched or started: $file and $status as under
# "loading" above; $failure the browser's own words for what went wrong.
run-failed-status = gcd could not run: { $file } did not load ({ $status }).
run-failed-connection = gcd could not run: { $file } did not load (the connection failed).
run-failed-other = gcd could not run: { $failure }.
run-again = Press Enter or Start again to run it again.
