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

## A link that Copy link made, opened: what the transcript says, before gcd's
## prompt, of what it could not do.

share-link-damaged = The link's lines were not typed: the link is damaged, so nothing was typed.
# $limit is the most characters a link holds, in gcd's digits.
share-link-long = The link's lines were not typed: the link holds more than { $limit } characters, so nothing was typed.
# $quoted is the link's text for the answer to choose, in the page's
# quotation marks. Answers are counted from 1.
share-answer-unread = The link names its answer as { $quoted }, which is no answer's number (they count from 1), so the latest answer is shown.
# After the link's lines: it names answer $asked, but they gave none.
share-answer-none = The link names answer { $asked }, but its lines gave no answer.
# The same when they gave $count answers, fewer than $asked: the latest is
# shown. $count chooses the plural form; $count-digits is it in gcd's digits.
share-answer-missing =
    { $count ->
        [one] The link names answer { $asked }, but its lines gave one answer, so that one is shown.
       *[other] The link names answer { $asked }, but its lines gave { $count-digits } answers, so the latest is shown.
    }

## Two boxes: a box for each number of a pair, under gcd's line.

# A box's label; $which is "first" or "second".
pair-box =
    { $which ->
        [first] First number
       *[second] Second number
    }
    .sign =
        { $which ->
            [first] +/−, the sign of the first number
           *[second] +/−, the sign of the second number
        }
# The button that types the boxes' pair into gcd's line.
pair-ask = Ask gcd
# When a box is empty; "Ask gcd" is the button's words above.
pair-empty = Type a number in each box, then Ask gcd.

## Copy link's word, beside its button, before the link it made.

# $count of the run's lines are in the link, of $total-digits in all; $total
# is that count as a number, to choose a plural form by. $lines is "all" when
# every line is, "some" when only the first $count fit, and "none" when not
# even the first fits. The message ends in a space, before the link itself.
share-copied =
    { $lines ->
        [all]
            { $total ->
                [one] Copied a link that types this run's line:{ " " }
               *[other] Copied a link that types this run's { $total-digits } lines:{ " " }
            }
        [none] Copied a link that types none of this run's lines: its first is longer than a link holds:{ " " }
       *[some] Copied a link that types the first { $count } of this run's { $total-digits } lines, as many as a link holds:{ " " }
    }
# The same, where the browser keeps its clipboard to itself.
share-to-copy =
    { $lines ->
        [all]
            { $total ->
                [one] A link that types this run's line, to copy from here:{ " " }
               *[other] A link that types this run's { $total-digits } lines, to copy from here:{ " " }
            }
        [none] A link that types none of this run's lines: its first is longer than a link holds, to copy from here:{ " " }
       *[some] A link that types the first { $count } of this run's { $total-digits } lines, as many as a link holds, to copy from here:{ " " }
    }

## The steps panel's heading, over the steps of the answer it shows.

# $first, $second and $result are the numbers of gcd's answer line
# "GCD(a,b) = g", which stays as gcd wrote it. $place is "latest" for the
# run's latest answer, else "earlier": then it is answer $index of the
# transcript's $count answers.
panel-heading =
    { $place ->
        [latest] The steps of GCD({ $first },{ $second }) = { $result }, the latest answer:
       *[earlier] The steps of GCD({ $first },{ $second }) = { $result }, answer { $index } of { $count }:
    }
# The same while the learner works the answer out: without " = $result".
panel-heading-veiled =
    { $place ->
        [latest] The steps of GCD({ $first },{ $second }), the latest answer:
       *[earlier] The steps of GCD({ $first },{ $second }), answer { $index } of { $count }:
    }

## The notes on answers that came before the latest, over the panel's note
## on what gcd read. $count is a count of answers, which chooses the plural
## form; $count-digits is the same count written in gcd's digits.

# When more answers had notes than the panel shows at once.
panel-earlier-untold =
    { $count ->
        [one] { $count-digits } more answer before these has a note: choose it to read its note.
       *[other] { $count-digits } more answers before these have notes: choose one to read its note.
    }
# One earlier answer's note: $index its place in the transcript, counted
# from 1; $first and $second its pair, in gcd's "GCD(a,b)"; $note what the
# panel says of what gcd read.
panel-earlier-note = Answer { $index }, GCD({ $first },{ $second }): { $note }
# Before the latest answer's own note, once earlier ones are shown.
panel-earlier-latest = The latest answer:
# Heard by a screen reader after the latest answer's note.
panel-earlier-heard =
    { $count ->
        [one] One answer before this one has a note too; the panel shows it.
       *[other] { $count-digits } answers before this one have notes too; the panel shows them.
    }

## The offer, under a note, to type the line the learner probably meant.

# $line is that line, such as 1071,462, as it is typed; $quoted the same in
# the page's quotation marks.
panel-meant = gcd reads a pair as two numbers with a comma between them, so perhaps you meant { $quoted }.
panel-meant-type = Type { $line } into gcd's line

## Euclid's divisions, each drawn as "dividend = quotient × divisor + remainder".

# The multiplication sign between quotient and divisor, as the language's
# schools write it (a raised dot, ·, in some).
panel-times = ×

## The button beside Step by step and Try it that sets the panel in a larger type.

# Its title is its key, shown where a pointer rests on the button.
large-type = Larger type
    .title = Alt-L

## Practice: the tally of pairs worked out on this device.

tally-none = No pairs worked out yet on this device.
# $alone of the $worked-digits pairs worked out were without help (no step
# shown, no hint); $worked, the same count as a number, chooses the plural form.
tally =
    { $worked ->
        [one] Worked out without help on this device: { $alone } of { $worked-digits } pair.
       *[other] Worked out without help on this device: { $alone } of { $worked-digits } pairs.
    }

## The panel's two modes, whose buttons come under an answer's working.

# Walks through the working a step at a time, for a class at a projector.
modes-walk = Step by step
# Lets a learner work out the answer's parts and checks each.
modes-try = Try it

## Step by step: the walk through an answer's working, in the steps panel.
## Its bar of buttons, then one sentence a step, read aloud by screen readers.
## Numbers are gcd's own digits; a number written "−12" or "(−12)" comes with
## its true minus sign and parentheses as the panel writes it. The signs ×, ·
## and − may be those the language's schools write.

# The name a screen reader gives the walk's bar of buttons.
walk-bar =
    .aria-label = Step by step
walk-back = ← Back
    .aria-label = Back a step
walk-next = Next →
    .aria-label = Next step
walk-leave = Leave
    .aria-label = Leave the walk
# $step is the step shown, $steps how many the walk has.
walk-count = Step { $step } of { $steps }
# A division that leaves a remainder, drawn as squares cut from a rectangle:
# the $dividend by $divisor rectangle holds $quotient squares of side $divisor
# and leaves a strip $remainder wide. $index is the division's number, $count
# how many there are; $squares the quotient, to choose the plural form.
walk-division =
    { $squares ->
        [one] Division { $index } of { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } square of { $divisor }, and a strip { $remainder } wide is left.
       *[other] Division { $index } of { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } squares of { $divisor }, and a strip { $remainder } wide is left.
    }
# The same where the extended table is walked, with that division's row of the
# table: $sBefore and $tBefore are the s and t two rows up, $sAbove and $tAbove
# (in parentheses if negative) those of the row above, $s and $t the row's
# own, and $sum the remainder as s·larger + t·smaller, such as "1·270 + (−1)·192".
walk-division-table =
    { $squares ->
        [one] Division { $index } of { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } square of { $divisor }, and a strip { $remainder } wide is left; in the table, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } and t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, so { $remainder } = { $sum }.
       *[other] Division { $index } of { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } squares of { $divisor }, and a strip { $remainder } wide is left; in the table, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } and t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, so { $remainder } = { $sum }.
    }
# The last division, which leaves no remainder: its squares fill what is left
# of the rectangle, and its divisor is the gcd. Variables as in walk-division.
walk-division-last =
    { $squares ->
        [one] Division { $index } of { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } square of { $divisor } fills the rest exactly, so the last divisor, { $divisor }, is the answer.
       *[other] Division { $index } of { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } squares of { $divisor } fill the rest exactly, so the last divisor, { $divisor }, is the answer.
    }
# The same where the extended table is walked; variables as in walk-division-table.
walk-division-last-table =
    { $squares ->
        [one] Division { $index } of { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } square of { $divisor } fills the rest exactly, so the last divisor, { $divisor }, is the answer; in the table, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } and t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, so { $remainder } = { $sum }.
       *[other] Division { $index } of { $count }, { $dividend } = { $quotient } × { $divisor } + { $remainder }: { $quotient } squares of { $divisor } fill the rest exactly, so the last divisor, { $divisor }, is the answer; in the table, s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } and t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, so { $remainder } = { $sum }.
    }
# The rows of working back from the gcd to Bézout's identity. $row is the
# row's number, $rows how many there are; $gcd the gcd and $sum what it equals,
# such as "6 = 1·78 + (−2)·36".
# With only one division, which leaves no remainder.
walk-back-only = Back, row { $row } of { $rows }: { $dividend } = { $quotient } × { $divisor } + 0 leaves nothing over, so { $gcd } = { $sum }.
# The first row: division number $division, its remainder written as what is
# left of the dividend.
walk-back-first = Back, row { $row } of { $rows }: division { $division }, { $dividend } = { $quotient } × { $divisor } + { $remainder }, turned round: { $gcd } = { $sum }.
# Each later row: the remainder $remainder of division number $division is
# replaced by what it equals. $place is "last" on the last row, where only the
# pair's two numbers are left in the sum, else "before".
walk-back-put =
    { $place ->
        [last] Back, row { $row } of { $rows }: put { $dividend } − { $quotient }·{ $divisor }, from division { $division }, in for { $remainder }: { $gcd } = { $sum }, which leaves only the two numbers.
       *[before] Back, row { $row } of { $rows }: put { $dividend } − { $quotient }·{ $divisor }, from division { $division }, in for { $remainder }: { $gcd } = { $sum }.
    }
# The walk's last step. $gcd is the answer gcd printed; $identity Bézout's
# identity in the pair's own order and signs, such as "12·(−1) + 18·1 = 6".
walk-answer = So the answer is { $gcd }, as gcd printed, and in the pair's own order and signs { $identity }.
# The last step when a number of the pair is 0, when there is no division.
walk-answer-zero = With a 0 there is no division: every integer divides 0, so the answer is { $gcd }, and { $identity }.

## Try it on a division, dividend = quotient × divisor + remainder, where the
## learner's quotient or remainder is wrong: each sentence shows why with the
## numbers given and those the learner typed. $dividend and $divisor are the
## division's; $quotient and $remainder the learner's ("−3" if negative, the
## remainder "(−3)" where it is added); $product the learner's quotient times
## the divisor; $made that product plus the learner's remainder. $where is
## "table" in a row of the extended table, where the sentence says that it is
## about that row's q and r, else "division".

try-division-negative-quotient =
    { $where ->
        [table] For q and r: A quotient here is never negative: it counts how many whole times { $divisor } fits into { $dividend }.
       *[division] A quotient here is never negative: it counts how many whole times { $divisor } fits into { $dividend }.
    }
try-division-negative-remainder =
    { $where ->
        [table] For q and r: A remainder is never negative: it is what is left over, at least 0 and smaller than { $divisor }.
       *[division] A remainder is never negative: it is what is left over, at least 0 and smaller than { $divisor }.
    }
try-division-too-much =
    { $where ->
        [table] For q and r: { $quotient } × { $divisor } = { $product }, which is more than { $dividend }.
       *[division] { $quotient } × { $divisor } = { $product }, which is more than { $dividend }.
    }
try-division-not-dividend =
    { $where ->
        [table] For q and r: { $quotient } × { $divisor } = { $product }, and { $product } + { $remainder } = { $made }, not { $dividend }.
       *[division] { $quotient } × { $divisor } = { $product }, and { $product } + { $remainder } = { $made }, not { $dividend }.
    }
# The remainder fits the quotient, which is then too small.
try-division-remainder-large =
    { $where ->
        [table] For q and r: { $quotient } × { $divisor } = { $product }, and { $product } + { $remainder } = { $made }, but { $remainder } is not smaller than { $divisor }.
       *[division] { $quotient } × { $divisor } = { $product }, and { $product } + { $remainder } = { $made }, but { $remainder } is not smaller than { $divisor }.
    }

## Try it on the modular inverses, for a relatively prime pair: the learner
## finds each number's inverse modulo the other's magnitude. $number is the
## number (written "−7" if negative), $factor the same as a factor ("(−7)"),
## $modulus the modulus and $top the modulus less 1. $product is the learner's
## x put in, written out, such as "7·15 = 105 = 4·26 + 1". The letter x is the
## unknown, as in the equation the learner sees.

# $index is the inverse's number in Try it.
try-inverse-ask = Inverse { $index }: find the x from 0 to { $top } for which { $factor }·x is 1 more than a multiple of { $modulus }.
# $left is what the product leaves over.
try-inverse-not-one = { $product }, which leaves { $left }, not 1.
# $x is the learner's x, an inverse but not in 0 … $top.
try-inverse-out-of-range = { $product }, so { $x } is an inverse too, but the one asked for lies from 0 to { $top }.
try-inverse-right = Right: { $product }.
# Two hints, the first after two wrong tries: where to look, then the rule.
try-inverse-hint-where = Hint: look at Bézout's identity for { $number } and { $modulus }, by working back or by the table.
try-inverse-hint-rule = Hint: Bézout's identity gives whole numbers x and y with { $factor }·x + { $modulus }·y = 1, so { $factor }·x is 1 more than a multiple of { $modulus }; bring that x into 0 … { $top } by adding or taking away { $modulus }.
# Once every inverse is found, beside the answer gcd printed, $gcd (always 1).
try-inverse-closing = gcd printed { $gcd }: the two are relatively prime, so each has an inverse modulo the other's magnitude.
# Then one line for each inverse: $whose is "shown" for one Try it showed,
# else "yours"; $x is the inverse.
try-inverse-closing-each =
    { $whose ->
        [shown] The inverse of { $number } modulo { $modulus }: { $x }, for { $product }.
       *[yours] Your inverse of { $number } modulo { $modulus }: { $x }, for { $product }.
    }

## A student's result, at the end of a teacher's link of pairs in practice:
## to show the teacher as a QR code, or to send as a link.

link-result-heading = Your result for the link
link-result-send = Show it to your teacher as a QR code, or copy the link and send it to them.
link-result-show = Show result as QR code
link-result-copy = Copy result link
# Said once the Copy button has put the link on the clipboard, or could not.
link-result-copied = Copied the result link.
link-result-not-copied = The result link could not be copied: select it here and copy it.
# The dialog that shows the link as a QR code: its title, and the name a
# screen reader gives the code.
link-result-qr = Your result: scan it to see it as a table
    .aria-label = QR code of your result link
