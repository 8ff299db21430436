# The page's words in English, the source of every other language's.
# In the order in which they appear on the page, from the top.
#
# Keep as they are in every language: gcd (the program's name), gcd's own
# output (its prompt, "GCD(a,b) = g" and " (relatively prime)"), the numbers
# handed in as { $variables } (gcd's own digits), and the markup <kbd>...</kbd>,
# <code>...</code> and <a>...</a>, whose text may be translated but whose
# tags stay.
#
# A key's name (Ctrl-D, Enter, Tab, Up, Alt-L) is written as the language's
# keyboards label the key: German Strg+D and Eingabe, French Entrée, an arrow
# ↑ where keyboards show one. The key itself stays the same in every language.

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
# Tab is a key's name, as the language's keyboards label it.
line-hint = Each answer's steps follow the console; Tab goes to them.
# The buttons under the console.
to-steps = See the steps
end-input = End input
start-again = Start again
new-pair = New pair
two-boxes = Two boxes

## Lists, such as the bands of Euclid's picture: "a, b and c" is
## list-more of a and (list-two of b and c).

list-two = { $first } and { $second }
list-more = { $first }, { $rest }
# Sentences one after another, as a note or a caption says them: $first is
# a sentence, $rest the sentences after it. Languages that put no space
# between sentences, such as Chinese and Japanese, write none here.
list-sentences = { $first } { $rest }

## Text the page quotes, such as a line as it was typed.

# In the language's quotation marks (“ ” in English); $text is the text, as typed.
quoted = “{ $text }”

## The working's formulas, as the language's schools write them.

# The greatest common divisor and the least common multiple of $numbers, such
# as gcd(1071, 462), by the names a formula gives them (German ggT and kgV,
# French PGCD and PPCM). $numbers are two or more numbers, each two with
# formula-separator between them.
formula-gcd = gcd({ $numbers })
# A pair as practice asks it and a result's table lists it, such as
# "GCD(1071, 462)": $first and $second are its numbers. English writes it as
# gcd writes its answers; write the name your schools give a pair's gcd.
pair-asked = GCD({ $first }, { $second })
formula-lcm = lcm({ $numbers })
# Between two numbers in a formula's brackets, and between two of a row's
# entries, such as "q = 2, r = 147": a comma and a space in English.
formula-separator = {", "}
# The pair of the least common multiple's line, "lcm(270,192) = |270 × 192|
# / 6 = ...", written as gcd writes its own "GCD(270,192)": $first, $second.
formula-pair = { $first },{ $second }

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
# <kbd>, such as Enter, is as the language's keyboards label it.
typing = Type two integers separated by a comma, such as <kbd>12,18</kbd>, and press <kbd>Enter</kbd> (on a phone, the keyboard's send key); <kbd>0,0</kbd> ends. gcd runs in this page: nothing is sent anywhere.
# Each key's name in <kbd> is as the language's keyboards label it (German
# <kbd>Strg+U</kbd>, an arrow <kbd>↑</kbd> for Up); the keys themselves stay.
keys = <kbd>Up</kbd> and <kbd>Down</kbd> recall earlier lines, <kbd>Ctrl-U</kbd> clears the line, <kbd>Ctrl-D</kbd> on an empty line ends the input, <kbd>Ctrl-C</kbd> stops gcd when no text is selected. Click an answer, or press <kbd>Alt-Up</kbd> and <kbd>Alt-Down</kbd>, to see its steps; <kbd>Tab</kbd> from the line goes to them.
# On a touch screen, in place of the keys above. "End input", "Start again" and
# "See the steps" are the buttons' words above.
taps = End input hands over what is typed and ends the input; Start again starts a new run. Tap an answer to see its steps, or See the steps to go to them.

## The app a browser installs from the page, and its name on a home screen.

app =
    .name = gcd: greatest common divisor
    .description = The greatest common divisor of pairs of integers, worked out by Euclid's method, offline in the browser.

## The word under the console while gcd waits with part of a pair read.
## gcd's prompt asks for two numbers; this says what it has of them so far.

# $stage is how far gcd has read the pair (keep the keys in brackets as they
# are). $text is what gcd has of the number it reads, as it was typed (a sign
# such as "-", or digits); $first the first number, once read. Ctrl-D and
# Enter are keys' names, as the language's keyboards label them. 12,18 is
# typed as it is.
waiting =
    { $stage ->
        [first-sign] gcd has “{ $text }” and waits for the digits after it.
        [first-digits] gcd has { $text } so far. Ctrl-D sent the line without ending it, so gcd waits to see whether more digits follow: type a comma and the second number, then press Enter.
        [after-first] gcd has { $first } and waits to see whether a comma follows.
        [after-comma] gcd has { $first } and the comma, and waits for the second number.
        [second-sign] gcd has { $first } and the comma, then “{ $text }”, and waits for the digits after it.
        [second-digits] gcd has { $first } and the comma, then { $text } so far. Ctrl-D sent the line without ending it, so gcd waits to see whether more digits follow: press Enter to end the line.
       *[blank] gcd passes over empty lines without a new prompt: it still waits for two numbers, such as 12,18.
    }
# When gcd reports a point of its reading that the page does not know.
waiting-unworded = gcd waits for more input, at a point of its reading that this page has no words for.

## The end of a run of gcd, said in the transcript under gcd's last line.

# When gcd reports an end that the page does not know.
run-unworded = gcd ended in a way this page has no words for.
# The lines of a link that were never typed, as gcd ended first: $count how
# many; $from and $to the first and the last of them, and $last the line
# where gcd read 0,0 (lines of the link counted from 1); $line the first of
# them, quoted (or "an empty line"). 0,0 stays as it is.
run-untyped =
    { $count ->
        [one] Line { $from } of the link, { $line }, was not typed: gcd ended at line { $last }, which it read as 0,0.
       *[other] Lines { $from } to { $to } of the link, from { $line } on, were not typed: gcd ended at line { $last }, which it read as 0,0.
    }
# The same, when gcd ended in a way the page has no words for.
run-untyped-before =
    { $count ->
        [one] Line { $from } of the link, { $line }, was not typed: gcd ended before it.
       *[other] Lines { $from } to { $to } of the link, from { $line } on, were not typed: gcd ended before them.
    }
# $status is gcd's exit status, a number, as a shell gives it (130: stopped
# with Ctrl-C, a key's name as the language's keyboards label it). Keep the
# numbers 0, 1, 2 as they are.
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
# Enter is a key's name, as the language's keyboards label it; "Start again"
# the button's words.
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

## The panel's note on what gcd read for an answer whose pair was not typed
## the ordinary way (two integers and a comma), and why. A note is a few of
## these sentences, one after another.

# Said of a line with nothing on it, in place of the quoted line.
reading-empty-line = an empty line
# Lines one after another, in the order typed: $before is the lines before
# (quoted, or this same message), $line the next one (quoted).
reading-lines = { $before } then { $line }
# A character of the input, as a note names it: $name says which (keep the
# keys in brackets as they are); $code is its code point in hexadecimal, such
# as 0007; $quoted the character quoted, for any other. The attribute .start
# is the same at the start of a sentence.
reading-character =
    { $name ->
        [blank] the blank
        [tab] the tab
        [line-end] the line end
        [vertical-tab] the vertical tab
        [form-feed] the form feed
        [carriage-return] the carriage return
        [comma] the comma
        [code] the character U+{ $code }
       *[other] { $quoted }
    }
    .start =
        { $name ->
            [blank] The blank
            [tab] The tab
            [line-end] The line end
            [vertical-tab] The vertical tab
            [form-feed] The form feed
            [carriage-return] The carriage return
            [comma] The comma
            [code] The character U+{ $code }
           *[other] { $quoted }
        }

# Where the answer's pair came from, the note's first sentence. $lines, $read
# and $line are lines quoted, “as typed”, or reading-lines. $part says whether
# the pass read to the line's end (rest) or not (part).
reading-typed = You typed { $lines }.
reading-from-lines = This answer comes from { $read }; the line it starts on is { $line }.
reading-from-line =
    { $part ->
        [rest] This answer comes from { $read }, the rest of the line { $line }.
       *[part] This answer comes from { $read }, part of the line { $line }.
    }
# A pair read the ordinary way, on a line where another was not.
reading-ordinary = gcd read this part as an ordinary pair.

# What gcd did when it found no first number, or no second. With no number,
# gcd keeps a number of the pair before: $earlier is yes when there was one,
# no when there was none, and gcd kept the numbers it starts with. $first and
# $second are those numbers; $read the first number gcd read. $character is a
# character (reading-character), $sign a sign such as "-" quoted, $typed a
# number as typed, quoted. $ended is yes when the input ended there, no when
# gcd skipped $character.
reading-lookalike-no-number =
    { $character } looks like a digit, but gcd did not read it as one, so it found no number and kept { $earlier ->
        [yes] { $first } and { $second } from the pair before
       *[no] { $first } and { $second } (no earlier pair, so { $first })
    }.
reading-no-number =
    { $character } is not a number, so gcd found no number and kept { $earlier ->
        [yes] { $first } and { $second } from the pair before
       *[no] { $first } and { $second } (no earlier pair, so { $first })
    }.
reading-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] { $sign } with no digit after it is not a number, so gcd found no number and kept { $first } and { $second } from the pair before; it dropped the { $sign } and the input ended.
               *[no] { $sign } with no digit after it is not a number, so gcd found no number and kept { $first } and { $second } from the pair before; it dropped the { $sign } and skipped { $character } after it.
            }
       *[no]
            { $ended ->
                [yes] { $sign } with no digit after it is not a number, so gcd found no number and kept { $first } and { $second } (no earlier pair, so { $first }); it dropped the { $sign } and the input ended.
               *[no] { $sign } with no digit after it is not a number, so gcd found no number and kept { $first } and { $second } (no earlier pair, so { $first }); it dropped the { $sign } and skipped { $character } after it.
            }
    }
reading-no-comma-ended =
    The input ended after { $typed } with no comma, so gcd read { $read } as the first number and kept { $earlier ->
        [yes] { $second }, the second number of the pair before
       *[no] { $second } as the second number (no earlier pair, so { $second })
    }.
reading-no-comma =
    Right after { $typed }, gcd found { $character }, not a comma, and discarded it, so it read { $read } as the first number and kept { $earlier ->
        [yes] { $second }, the second number of the pair before
       *[no] { $second } as the second number (no earlier pair, so { $second })
    }.
# $over is what gcd passed over: a character (reading-character) or text quoted.
reading-no-comma-passed-over =
    After { $typed }, gcd passed over { $over } and found { $character }, not a comma, and discarded it, so it read { $read } as the first number and kept { $earlier ->
        [yes] { $second }, the second number of the pair before
       *[no] { $second } as the second number (no earlier pair, so { $second })
    }.
reading-comma-ended =
    The input ended after the comma, so gcd read { $read } as the first number and kept { $earlier ->
        [yes] { $second }, the second number of the pair before
       *[no] { $second } as the second number (no earlier pair, so { $second })
    }.
reading-comma-no-number =
    After the comma comes { $character }, not a number, so gcd read { $read } as the first number and kept { $earlier ->
        [yes] { $second }, the second number of the pair before
       *[no] { $second } as the second number (no earlier pair, so { $second })
    }.
reading-comma-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] After the comma comes { $sign } with no digit after it, not a number, so gcd read { $read } as the first number and kept { $second }, the second number of the pair before; it dropped the { $sign } and the input ended.
               *[no] After the comma comes { $sign } with no digit after it, not a number, so gcd read { $read } as the first number and kept { $second }, the second number of the pair before; it dropped the { $sign } and skipped { $character } after it.
            }
       *[no]
            { $ended ->
                [yes] After the comma comes { $sign } with no digit after it, not a number, so gcd read { $read } as the first number and kept { $second } as the second number (no earlier pair, so { $second }); it dropped the { $sign } and the input ended.
               *[no] After the comma comes { $sign } with no digit after it, not a number, so gcd read { $read } as the first number and kept { $second } as the second number (no earlier pair, so { $second }); it dropped the { $sign } and skipped { $character } after it.
            }
    }
# After a pair, gcd skips one character; $typed is the pair's second number as
# typed, quoted, and $character the character skipped.
reading-comma-skipped = The comma after { $typed } is the one character gcd skips after a pair, so what follows it starts the next pair.
reading-skipped = After each pair it reads, gcd skips one character, whatever it is: here { $character } after { $typed }.
# $character is quoted, a character such as the full-width "１".
reading-lookalike = { $character } looks like a digit, but gcd did not read it as one.
# $typed is a number as typed, quoted; $min and $max the ends of gcd's range,
# $used the number gcd used in its place.
reading-clamped = { $typed } is beyond { $min } to { $max }, so gcd used { $used }.
# $typed is a number as typed across two lines, quoted; $value the number gcd
# read. Ctrl-D is a key's name, as the language's keyboards label it.
reading-joined = The line before was sent with Ctrl-D, which does not end a line, so gcd read straight on into the next: { $typed } is one number to it, { $value }.
# $character is quoted; $bytes how many bytes of UTF-8 it is (2 to 4).
reading-bytes =
    { $bytes ->
        [one] To gcd, { $character } is { $bytes } byte, not one character: only plain letters, digits and signs are one byte each.
       *[other] To gcd, { $character } is { $bytes } bytes, not one character: only plain letters, digits and signs are one byte each.
    }
# The sentence after it: $byte is which of the $bytes bytes gcd skipped, 1 to 4.
reading-byte-skipped =
    { $byte ->
        [1] It skips one byte at a time, here the first of the { $bytes }.
        [2] It skips one byte at a time, here the second of the { $bytes }.
        [3] It skips one byte at a time, here the third of the { $bytes }.
       *[4] It skips one byte at a time, here the fourth of the { $bytes }.
    }
# A number typed otherwise than gcd writes it, such as "+007": $typed as
# typed, quoted, and $value the number.
reading-spelt = { $typed } is { $value }.
# The last sentence when the pair ended gcd: 0,0 is typed as it is.
reading-zeros-kept = So gcd had 0 and 0, and ended, as 0,0 ends it.
reading-zeros = A pair of zeros ends gcd.
# What gcd never read, when it ended: $text is that text, quoted.
reading-unread = It never read { $text }.
# When gcd reports a way of reading that the page does not know.
reading-unworded = gcd read the numbers of this answer in a way this page has no words for.

## The offer, under a note, to type the line the learner probably meant.

# $line is that line, such as 1071,462, as it is typed; $quoted the same in
# the page's quotation marks.
panel-meant = gcd reads a pair as two numbers with a comma between them, so perhaps you meant { $quoted }.
panel-meant-type = Type { $line } into gcd's line
# Under a note on a line of more than two numbers, the button that works out
# their chain in the section "More than two numbers": $gcd and $lcm are the
# formulas, such as "gcd(12, 18, 24)" and "lcm(12, 18, 24)".
chain-offer = Work out { $gcd } and { $lcm } as a chain

## Euclid's divisions, each drawn as "dividend = quotient × divisor + remainder".

# The multiplication sign between quotient and divisor, in the prime factors
# and the lcm, as the language's schools write it (a raised dot, ·, in some).
panel-times = ×
# The multiplication sign in Bézout's working, its table's rows, the inverses
# and a·x + b·y = c, such as 1071·(−3): English writes a raised dot there.
# Write the sign your schools write between two numbers, or a number and a
# letter, in such working.
panel-dot = ·
# The sign of an exact division in the lcm's line, |12 × 18| / 6 = 36:
# write your schools' sign, such as ÷ or :.
panel-divided = /

## Euclid's divisions: the sentences under them. Each number is a variable,
## written as gcd writes it.

# $larger, $smaller: the pair's magnitudes, the larger first; $result: the
# answer; $first, $second: the pair as typed, with its signs.
euclid-signs = Signs do not change the answer, so the working uses the magnitudes, { $larger } and { $smaller }.
euclid-zero = Every integer divides 0, so the answer is the magnitude of the other number, { $result }.
euclid-one-division = The first division leaves the remainder 0: { $smaller } divides { $larger }, so the answer is { $result }.
euclid-last-remainder = The remainder 0 ends the divisions; the last non-zero remainder, { $result }, is the answer.
euclid-coprime-remainder = { $first } and { $second } are relatively prime: their last non-zero remainder is 1, so they share no divisor but 1.
euclid-coprime-divisor = { $first } and { $second } are relatively prime: their greatest common divisor is 1, so they share no divisor but 1.
# For a pair typed smaller first.
euclid-larger-first = Dividing the smaller number by the larger gives the quotient 0 ({ $smaller } = 0 × { $larger } + { $smaller }) and leaves the pair as it was, swapped, so starting with the larger, { $larger }, saves that step.

## The sections of the working, below the divisions: their headings, and
## what each says.

section-why = Why it works, and how long it takes
# Why it works: $a = $q × $b + $r is the first division; $result the
# answer; $larger the magnitude other than 0.
why-zero = Every whole number divides 0 (0 is 0 times any number), so the common divisors of { $larger } and 0 are just the divisors of { $larger }, and the greatest of them is { $larger } itself.
why-down = Any number that divides both { $a } and { $b } also divides { $a } − { $q } × { $b } = { $r }: if it goes a whole number of times into each of them, it does into what is left of one after taking away the other.
why-back = And back: any number that divides { $b } and { $r } also divides { $q } × { $b } + { $r } = { $a }.
why-same = So { $a } and { $b } have exactly the same common divisors as { $b } and { $r }, and the same greatest one. Each division keeps it while the numbers get smaller, until the remainder is 0: then the last divisor, { $result }, divides itself and 0, and no larger number divides { $result }, so it is the answer.
# How long it takes: $divisions this answer's divisions; $most the most any
# pair in gcd's range needs, for $slowest and $next; $from the fewest
# divisions Lamé's bound holds for; $more divisions would need the $index-th
# Fibonacci number, $fibonacci, past $largest. A selector on
# NUMBER($index, type: "ordinal") has a variant for each of the language's
# ordinal forms, not its plural forms: keep the NUMBER( ... ) as it is.
lame-took =
    { $divisions ->
        [0] This answer took no division. The most that any pair in gcd's range needs is { $most }, for { $slowest } and { $next } (with either sign, in either order): neighbouring Fibonacci numbers, each the sum of the two before it (1, 1, 2, 3, 5, 8, 13, …).
        [one] This answer took { $divisions } division. The most that any pair in gcd's range needs is { $most }, for { $slowest } and { $next } (with either sign, in either order): neighbouring Fibonacci numbers, each the sum of the two before it (1, 1, 2, 3, 5, 8, 13, …).
       *[other] This answer took { $divisions } divisions. The most that any pair in gcd's range needs is { $most }, for { $slowest } and { $next } (with either sign, in either order): neighbouring Fibonacci numbers, each the sum of the two before it (1, 1, 2, 3, 5, 8, 13, …).
    }
lame-bound =
    { NUMBER($index, type: "ordinal") ->
        [one] With them every quotient but the last is 1, so the numbers get smaller as slowly as they can. Lamé showed that a pair needing n divisions, for n of { $from } or more, has a larger number of at least the (n + 2)th Fibonacci number, and { $more } divisions would need the { $index }st, { $fibonacci }, past { $largest }, the largest magnitude gcd reads.
        [two] With them every quotient but the last is 1, so the numbers get smaller as slowly as they can. Lamé showed that a pair needing n divisions, for n of { $from } or more, has a larger number of at least the (n + 2)th Fibonacci number, and { $more } divisions would need the { $index }nd, { $fibonacci }, past { $largest }, the largest magnitude gcd reads.
        [few] With them every quotient but the last is 1, so the numbers get smaller as slowly as they can. Lamé showed that a pair needing n divisions, for n of { $from } or more, has a larger number of at least the (n + 2)th Fibonacci number, and { $more } divisions would need the { $index }rd, { $fibonacci }, past { $largest }, the largest magnitude gcd reads.
       *[other] With them every quotient but the last is 1, so the numbers get smaller as slowly as they can. Lamé showed that a pair needing n divisions, for n of { $from } or more, has a larger number of at least the (n + 2)th Fibonacci number, and { $more } divisions would need the { $index }th, { $fibonacci }, past { $largest }, the largest magnitude gcd reads.
    }
# $divisions of this answer; $index: which Fibonacci number, an ordinal
# whose variants follow the language's rules for ordinals (English: 1st, 2nd,
# 3rd, 4th; one, two, few, other), $fibonacci its value; $larger the pair's
# larger number.
lame-this-pair =
    { NUMBER($index, type: "ordinal") ->
        [one] This answer's { $divisions } divisions need a larger number of at least the { $index }st Fibonacci number, { $fibonacci }: its larger number is { $larger }.
        [two] This answer's { $divisions } divisions need a larger number of at least the { $index }nd Fibonacci number, { $fibonacci }: its larger number is { $larger }.
        [few] This answer's { $divisions } divisions need a larger number of at least the { $index }rd Fibonacci number, { $fibonacci }: its larger number is { $larger }.
       *[other] This answer's { $divisions } divisions need a larger number of at least the { $index }th Fibonacci number, { $fibonacci }: its larger number is { $larger }.
    }
# Why one division is left out of the rule: $equal is "yes" where the pair's
# two magnitudes are the same, $larger, else "no".
lame-one-division =
    { $equal ->
        [yes] With 1 division both numbers are { $larger }, and a number divides itself exactly; that happens at any size, down to 1 and 1, so the rule starts at { $from } divisions.
       *[no] With 1 division the smaller number, { $smaller }, divides the larger, { $larger }, exactly; that happens at any size, down to 1 and 1, so the rule starts at { $from } divisions.
    }
section-picture = Euclid's picture
# Euclid's picture: its caption. $width by $height: the rectangle, the larger
# magnitude first; $first, $second: the pair as typed, with its signs;
# $bands: the list of its bands, each as picture-band-first or picture-band,
# listed as the language lists; $reason: picture-no-area or
# picture-too-small; $result: the answer.
picture-nothing = Nothing to draw: { $reason }.
picture-schematic = Drawn schematically, not to scale: { $reason }.
picture-no-area = a rectangle of { $width } by { $height } has no area
picture-too-small = squares of { $result } are too small to see beside a side of { $width }
picture-cut = A rectangle of { $width } by { $height } cut into squares: { $bands }.
picture-cut-magnitudes = A rectangle of { $width } by { $height }, from the magnitudes of { $first } and { $second }, cut into squares: { $bands }.
# The first band of the list, and a band of the schematic picture's label:
# $count squares of side $size.
picture-band-first =
    { $count ->
        [one] { $count } square of { $size }
       *[other] { $count } squares of { $size }
    }
# Each band after the first, in the list.
picture-band = { $count } of { $size }
picture-square = The square, { $result } by { $result }, is the greatest common divisor: it fits every side exactly.
picture-smallest-square = The smallest square, { $result } by { $result }, is the greatest common divisor: it fits every side exactly.
section-bezout = Bézout's identity
bezout-lead = The answer as a sum of the two numbers, each taken a whole number of times:
# Bézout's identity worked back: $larger and $smaller the magnitudes; $one
# and $other the pair's magnitudes in the pair's order.
bezout-zero = With a 0 there is no division to work back through: the answer, { $larger }, is { $larger } taken once, and 0 can take any factor, here 0.
bezout-equal = { $smaller } divides itself, so the answer is { $smaller }: the second number taken once, and the first not at all.
bezout-one-division = { $smaller } divides { $larger }, so the answer is { $smaller } taken once, and { $larger } not at all.
bezout-rows = Each row puts in, for a remainder, the division that left it, working back from the last division with a remainder until only { $one } and { $other } are left.
# A negative number of the pair, $number, is $minus·$magnitude, so its factor
# has the other sign: $product = $magnitude·$other. "-which": the pair's two
# numbers are equal, and $which says which: "first" or "second".
bezout-sign = { $number } is { $minus }·{ $magnitude }, so its factor has the other sign: { $product } = { $magnitude }·{ $other }.
bezout-sign-which =
    { $which ->
        [first] The first number, { $number }, is { $minus }·{ $magnitude }, so its factor has the other sign: { $product } = { $magnitude }·{ $other }.
       *[second] The second number, { $number }, is { $minus }·{ $magnitude }, so its factor has the other sign: { $product } = { $magnitude }·{ $other }.
    }
# The choice of how to work Bézout's identity out.
bezout-way-legend = Work it out by
bezout-back = Working back
bezout-table = The table (s and t)
# The extended table's columns, r, q, s and t (the letters stay as the table
# heads them), then its sentences. $larger and $smaller: the magnitudes;
# $row the answer's row, as "6 = 5·270 + (−7)·192"; $result the answer; for
# a negative number of the pair, $number, $magnitude its magnitude, $minus
# "(−1)", $coefficient its factor.
table-r = the remainders: the first two rows hold { $larger } and { $smaller } themselves; each row below holds the remainder of the row two above divided by the row just above.
table-q = the quotient of that division: how many times the row just above goes into the row two above.
table-s = how many times { $larger } is taken in the row's remainder: 1, then 0, then each s is the s two rows above less q times the s just above.
table-t = how many times { $smaller } is taken, worked out as s is, from 0 and 1: in every row, r = s·{ $larger } + t·{ $smaller }.
table-zero = With a 0 there is no division: the first row, { $row }, is the answer already.
table-answer = The last row with a remainder other than 0 holds the answer, { $result }, and its s and t: { $row }.
table-sign = The table works with { $magnitude }, the magnitude of { $number }; as { $number } is { $minus }·{ $magnitude }, its factor is the table's with the other sign: { $coefficient }.
# The name a screen reader gives the extended table's box.
table-name = The extended table
section-inverses = Modular inverses
# The inverses, for a relatively prime pair $first, $second. For one number:
# $number as written, $factor the same as a factor ("(−7)"), $modulus the
# modulus, $reduced the number reduced modulo it; $product the number times
# Bézout's factor, as "7·4"; $inverse the inverse, $step how it comes from
# Bézout's factor, $top the modulus less 1. x and y are the unknowns.
inverse-exists = { $first } and { $second } are relatively prime, so each has an inverse modulo the other's magnitude: a number that, multiplied by it, leaves 1 over a multiple.
inverse-mod-0 = Modulo 0, ≡ means equal, so the inverse is the whole number x with { $factor }·x = 1: { $number } itself.
inverse-mod-1 = Modulo 1 every whole number is ≡ 0, 1 as well, so 0 … m−1 holds only 0, and { $factor }·0 = 0 ≡ 1 (mod 1).
inverse-reduced = { $number } ≡ { $reduced } (mod { $modulus }), so the two have the same inverse.
inverse-found = Bézout's identity gives { $product }, 1 more than a multiple of { $modulus }.
inverse-found-moved = Bézout's identity gives { $product }, 1 more than a multiple of { $modulus }; { $inverse } = { $step } is the same modulo { $modulus }, and lies in 0 … { $top }.
# Each inverse as an equation modulo $modulus: $formula is such as "7⁻¹ ≡ 15",
# or "≡ 1" at the end of Try it's row to fill in, "7·[ ] ≡ 1 (mod 26)".
inverse-modulo = { $formula } (mod { $modulus })
# Under each inverse: $check is the product that shows it, such as
# "7·15 = 105 = 4·26 + 1".
inverse-check = Check: { $check }.
inverse-top = { $modulus }, the magnitude of −2147483648, is 2³¹, one past the largest number gcd reads: a modulus like any other here.
# No inverse: $divisor, the pair's greatest common divisor, is not 1. $a and
# $b the pair as factors; $first and $second their magnitudes; $factor the
# number other than 0.
inverse-none-zero = Neither has an inverse modulo the other: modulo 0, ≡ means equal, and { $factor }·x is never 1; modulo { $divisor }, 0·x is always 0, never 1 more than a multiple of { $divisor }.
inverse-none = Neither has an inverse modulo the other: { $a }·x + { $b }·y is always a multiple of { $divisor }, their greatest common divisor, so { $a }·x is never 1 more than a multiple of { $second }, nor { $b }·y of { $first }.
# Why what is typed into a field of the page that takes a whole number (c
# below, the chain's numbers, every field of Try it) is not read as one.
# $quoted is what was typed, in the page's quotation marks.
whole-number-space = { $quoted } has a space between its digits: a whole number is written with its digits together.
whole-number-point = { $quoted } has a decimal point: a whole number is written in digits alone.
whole-number-not = { $quoted } is not a whole number written in digits.
# a, b, x, y and c are the equation's letters, as the section writes them.
section-equation = Solving a·x + b·y = c
# The field for c: its +/− button's name ($sign is "+/−"), and what it takes.
equation-c-sign = { $sign }, the sign of c
equation-c-bound = A whole number of up to { $digits } digits.
# What the section says of what is typed for c. $problem is the sentence on
# why it is not a whole number (a whole-number- message).
equation-c-bad = { $problem } For c, type digits, with a minus sign before them if it is negative, such as 12 or −30.
# $digits is the most digits c may have, $typed how many it has; both are
# counts, which may choose a plural form.
equation-c-long = c may have at most { $digits } digits; this one has { $typed }, and its solutions would be too long to read.
# No solution: $equation is the equation with the c typed, such as
# "12·x + 18·y = 5"; $termA and $termB its two terms, such as "12·x";
# $divisor the pair's greatest common divisor; $c the c typed.
equation-none = { $equation } has no solution in whole numbers: { $termA } and { $termB } are both multiples of { $divisor }, and so is their sum, but { $c } is not.
# Solutions: $x and $y are Bézout's factors, $times is $c divided by
# $divisor; $cancel the steps that cancel, such as "12·3 + 18·(−2)"; k is
# the letter of the solutions' lines.
equation-one = { $divisor } divides { $c }, so Bézout's x = { $x } and y = { $y }, each taken { $c }/{ $divisor } = { $times } times, give one solution.
equation-every = Every solution, for any whole number k: x and y change by steps that cancel, { $cancel } = 0, and no other steps do.
section-lcm = The least common multiple
section-primes = By prime factors
section-chain = More than two numbers
# The least common multiple. $other: the pair's number other than 0;
# $product: |a × b| as the section writes it; $first, $second: the pair;
# $divisor: their greatest common divisor.
lcm-zero = 0 is the only multiple of 0, so it is the only common multiple of 0 and { $other }, and the least.
lcm-why = { $product } is a common multiple of { $first } and { $second }; divided by their greatest common divisor, { $divisor }, it is the least.
# By prime factors: each number's line, then the sentences. $number: a
# magnitude; $first, $second: the two magnitudes; $result: the answer; $line:
# the product of the shared primes, as "3 × 7 = 21".
primes-zero = 0 has no factorization: every number divides 0
primes-one = 1 has no prime factors: the empty product is 1
primes-prime = { $number } is prime
primes-signs = Signs do not change the answer, so the factorizations are of the magnitudes, { $first } and { $second }.
primes-with-zero = As every number divides 0, the answer is the other magnitude, { $result }.
primes-none-shared = { $first } and { $second } have no prime factor in common, so the answer is the empty product, 1.
primes-shared = The primes that both have, each with the smaller of its two exponents, multiply to the answer: { $line }.
# More than two numbers: the chain of the gcd and of the lcm. $example is
# the chain of three numbers, such as "gcd(12, 18, 24) = gcd(gcd(12, 18), 24)".
chain-lead = { $example }, and the same for the lcm: gcd answers each pair, typed into its line.
# The field's label (it ends in a space, before the field), its button, and
# what it takes: $most numbers at most, each from $min to $max.
chain-numbers = Numbers:{ " " }
chain-go = Work it out
chain-bound = Two to { $most } whole numbers between commas, each from { $min } to { $max }.
# What is typed that is not a chain: $quoted is the number as typed, quoted;
# 0,0 stays as it is.
chain-beyond = { $quoted } is beyond { $min } to { $max }, the numbers gcd takes, so it cannot be asked of gcd.
chain-too-few = Type two numbers or more, between commas.
chain-too-many = Type at most { $most } numbers.
chain-all-zero = Every number here is 0, and every whole number divides 0, so there is no greatest common divisor (and 0,0 ends gcd).
# While gcd answers, and once it has: $gcd and $lcm are the results as
# formulas, such as "gcd(12, 18, 24) = 6".
chain-working = gcd is answering the pairs of the chain.
chain-summary = { $gcd } and { $lcm }.
# Each gcd of the chain, $pair, such as "gcd(12, 18)", with its result,
# $result. $how says how the page had it: "asked" typed as the pair, "signed"
# typed with 2147483648, $number, as −2147483648, "again" asked before, "page"
# past gcd's range, $number the number past it, worked out by the page, or
# "zeros" for 0 and 0, never typed. $typed is the line the page typed and
# $line the line gcd printed, both quoted; 0,0 stays as it is.
chain-gcd =
    { $how ->
        [asked] { $pair } = { $result }: the page typed { $typed } into gcd's line, and gcd printed { $line }.
        [signed] { $pair } = { $result }: { $number } is one more than gcd takes, so the page typed { $typed }, as −2147483648 has the same magnitude and signs do not change a gcd; gcd printed { $line }.
        [again] { $pair } = { $result }: gcd printed { $line } above.
        [page] { $pair } = { $result }: { $number } is past the 32 bits of the numbers gcd takes, so the page worked this one out itself, by the same divisions.
       *[zeros] { $pair }: the page did not type 0,0, which ends gcd. Every number divides 0, so the chain goes on with 0.
    }
# An lcm of the chain with a 0: $pair is such as "lcm(0, 12)".
chain-lcm-zero = { $pair } = 0: 0 is the only multiple of 0.
chain-by-page = The page worked out the lcm's gcds past gcd's 32 bits itself; gcd answered every other pair.
# Where the chain stops: $typed is the line the page typed, $line gcd's
# answer to another pair, both quoted.
chain-no-answer = gcd gave no answer to { $typed }, so the chain stops there; the transcript says why. Work it out again once gcd runs.
chain-other-answer = gcd's next answer was { $line }, not one to { $typed }, as it had part of a pair already, so the chain stops there. Finish that pair in gcd's line, then work it out again.

## The button beside Step by step and Try it that sets the panel in a larger type.

# Its title is its key, shown where a pointer rests on the button: a key's
# name, as the language's keyboards label it (German Alt+L).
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
# Each button's .aria-label holds the words it shows, as speech input and
# screen readers expect (axe-core checks it): "Back" in "Back a step".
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

## Try it, in the steps panel: the learner works out a part of the answer,
## a question at a time, and each entry is checked.

# The name a screen reader gives Try it's area.
try-area =
    .aria-label = Try it
# The heading over the choice of the part of the answer to try.
try-legend = Try
# The buttons under a question: Check the entries, show the step, and, for a
# question that may have no solution, say that it has none.
try-check = Check
try-show = Show this step
try-none = There are none
# Once the divisions are done: go on to the working back, or end the try.
try-choose = The divisions are done. Work back through them to Bézout's identity, or finish here.
try-go-on = Work back to Bézout's identity
try-finish = Finish
# Under the try: start the same part afresh, or leave Try it.
try-again = Try again
try-leave = Leave
    .aria-label = Leave Try it
# The heading over the steps done so far: $whose is "shown" where Try it
# showed every one of them, else "yours".
try-working-title =
    { $whose ->
        [shown] The working shown
       *[yours] Your working
    }
# A step in that list, $step, as the learner wrote it or as shown, such as
# "1071 = 2 × 462 + 147"; $tries is how many wrong tries came before it.
try-done-shown = { $step } (shown)
try-done-after =
    { $tries ->
        [one] { $step } (after { $tries } wrong try)
       *[other] { $step } (after { $tries } wrong tries)
    }
# At the end of a try; $whose as in try-working-title.
try-done =
    { $whose ->
        [shown] Done: the working, beside the answer gcd printed.
       *[yours] Done: your working, beside the answer gcd printed.
    }
# Beside it, gcd's answer as gcd printed it, $answer, such as "GCD(12,18) = 6".
try-printed = gcd printed: <code>{ $answer }</code>
# The button beside a field that turns its sign, as the number pads of some
# phones have no minus key.
try-sign = +/−

## Try it: the fields of each question, as screen readers name them. Each
## field's .sign is the name of the +/− button beside it, which begins with
## what the button shows; its .enter is said when the field is left empty.

# A division's quotient and remainder: $division is the division's number.
try-field-quotient = quotient of division { $division }
    .enter = Enter the quotient.
try-field-remainder = remainder of division { $division }
    .enter = Enter the remainder.
# A factor of a row of the working back, "$gcd = [ ]·a + [ ]·b": $number is
# the number it multiplies, $row the row's number. $place is "first" or
# "second" where the row's two numbers are the same, else "only".
try-field-factor =
    { $place ->
        [first] first factor of { $number } in row { $row } back
        [second] second factor of { $number } in row { $row } back
       *[only] factor of { $number } in row { $row } back
    }
    .sign =
        { $place ->
            [first] +/−, the sign of the first factor of { $number } in row { $row } back
            [second] +/−, the sign of the second factor of { $number } in row { $row } back
           *[only] +/−, the sign of the factor of { $number } in row { $row } back
        }
    .enter = Enter the factor of { $number }.
# A row of the extended table: $column is the column's letter, q, r, s or t,
# as the table shows it; $row the row's number in the table.
try-field-table = { $column } in row { $row }
    .sign = +/−, the sign of the { $column } in row { $row }
    .enter = Enter the { $column }.
# An unknown of a·x + b·y = c: $unknown is its letter, x or y, as the
# equation shows it; $equation the equation, such as "12·x + 18·y = 12".
try-field-unknown = { $unknown } in { $equation }
    .sign = +/−, the sign of the { $unknown } in { $equation }
    .enter = Enter the { $unknown }.
# The step by which $unknown, x or y, goes from one solution to the next.
try-field-step = step of { $unknown } in every solution
    .sign = +/−, the sign of the step of { $unknown } in every solution
    .enter = Enter the step of { $unknown }.
# The inverse of $number modulo $modulus.
try-field-inverse = inverse of { $number } modulo { $modulus }
    .enter = Enter the inverse of { $number } modulo { $modulus }.
# A rung of a prime factor ladder: $number is written as a prime times
# another whole number. $rung is the rung's number, $ladder the ladder's.
try-field-prime = prime factor of { $number }, rung { $rung } of ladder { $ladder }
    .enter = Enter the prime factor of { $number }.
try-field-other = other factor of { $number }, rung { $rung } of ladder { $ladder }
    .enter = Enter the other factor of { $number }.
# The gcd and the lcm of the magnitudes $a and $b, from their ladders.
try-field-gcd = greatest common divisor of { $a } and { $b }
    .enter = Enter the greatest common divisor.
try-field-lcm = least common multiple of { $a } and { $b }
    .enter = Enter the least common multiple.

## Try it: the parts of an answer a learner may choose to try.

try-part-divisions = The divisions
try-part-table = The table
try-part-inverse = The inverses
# The letters are those of the equation the part shows.
try-part-equation = a·x + b·y = c
try-part-primes = Prime factors and the lcm
# What Show this step says: $step is the step written out, such as
# "462 = 3 × 147 + 21".
try-step-shown = The step: { $step }.

## Try it on the divisions: each division of Euclid's method, then, should
## the learner go on, each row of the working back to Bézout's identity.
## $dividend, $divisor and $index (the division's number) are the division's.

# $which is "first" for the first division, of the pair's two numbers, else
# "later", of the divisor and the remainder of the division before.
try-division-ask =
    { $which ->
        [first] Division { $index }: divide the larger number, { $dividend }, by the smaller, { $divisor }.
       *[later] Division { $index }: divide { $dividend } by { $divisor }.
    }
# $division is the division as the learner wrote it, such as "1071 = 2 × 462 + 147".
try-division-right = Right: { $division }.
# The same for the division that leaves 0, the last.
try-division-right-last = Right: { $division }, and the remainder 0 ends the divisions: the last divisor, { $divisor }, is the answer.
# Two hints, the first after two wrong tries: where to look, then the rule.
# $which as in try-division-ask.
try-division-hint-where =
    { $which ->
        [first] Hint: divide the larger number, { $dividend }, by the smaller, { $divisor }: the quotient is how many whole times { $divisor } fits into { $dividend }.
       *[later] Hint: divide { $dividend }, the divisor before, by { $divisor }, the remainder before: the quotient is how many whole times { $divisor } fits into { $dividend }.
    }
try-division-hint-rule = Hint: the quotient is the largest whole number whose product with { $divisor } is not more than { $dividend }, and the remainder is what that product leaves of { $dividend }: at least 0 and smaller than { $divisor }.
# The working back, a row at a time, from the gcd, $gcd, to Bézout's
# identity: "$gcd = [ ]·$a + [ ]·$b". $division is a division written out,
# such as "1071 = 2 × 462 + 147", and $step its number.
# With only one division, which leaves no remainder.
try-back-ask-only = Back: write { $gcd } as whole numbers of { $a } and { $b }.
# The first row: that division turned round.
try-back-ask-first = Back, row 1: turn { $division } round, to give { $gcd }.
# A later row, $row: $put, such as "1071 − 2·462", is put in for $remainder.
try-back-ask-put = Back, row { $row }: put { $put } in for { $remainder }.
# $written is the row as the learner wrote it, such as "21 = 8·462 − 25·147".
try-back-right = Right: { $written }.
# $sum is the learner's factors put in, such as "(−3)·1071 + 8·462", and
# $made what it makes.
try-back-wrong = { $sum } = { $made }, not { $gcd }.
# The hints, first where to look, then the rule, for each kind of row above.
try-back-hint-only-where = Hint: { $division } leaves nothing over, so { $gcd }, the answer, is one of the two numbers.
try-back-hint-only-rule = Hint: { $gcd } is { $gcd } taken once; the other number may be taken no times at all.
try-back-hint-first-where = Hint: { $gcd } is the remainder of division { $step }, { $division }.
try-back-hint-first-rule = Hint: a division turned round gives its remainder as the dividend taken once, less the quotient times the divisor; write that as a factor of each of the two numbers.
# $remainder is the remainder of division $step; $dividend and $divisor its
# dividend and divisor.
try-back-hint-put-where = Hint: the { $remainder } in the row above is the remainder of division { $step }, { $division }.
try-back-hint-put-rule = Hint: turn that division round to write { $remainder } with { $dividend } and { $divisor }, put it in where { $remainder } stands in the row above, then gather the terms in each number.
# At the end of a try of the divisions, beside the answer gcd printed,
# $printed. With a 0 in the pair, $gcd is the answer.
try-divisions-closing-zero = There is no division to do: every integer divides 0, so the answer is { $gcd }, and gcd printed { $printed }.
# The last divisor, $divisor: $whose is "yours" where the learner entered
# that division, "shown" where Try it showed it. Where it is gcd's answer:
try-divisions-closing-same =
    { $whose ->
        [shown] The last divisor, { $divisor }, is the answer gcd printed.
       *[yours] Your last divisor, { $divisor }, is the answer gcd printed.
    }
# Where it is not:
try-divisions-closing-other =
    { $whose ->
        [shown] The last divisor, { $divisor }, is not gcd's { $printed }.
       *[yours] Your last divisor, { $divisor }, is not gcd's { $printed }.
    }
# Where the try ended before its last division: $done of $count were done.
try-divisions-closing-some = Of the { $count } divisions, { $done } were done; gcd printed { $printed }.
# Where the working back was done: $identity is its last row in the pair's
# own order and signs, such as "1071·(−3) + 462·7 = 21"; $whose as above.
try-divisions-closing-identity =
    { $whose ->
        [shown] In the pair's own order and signs, the last row gives { $identity }.
       *[yours] In the pair's own order and signs, your last row gives { $identity }.
    }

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

## Try it on the extended table: each row's q, r, s and t, worked from the two
## rows above. Entries are written as the learner sees them, such as
## "r = 1071, s = 1, t = 0"; the letters q, r, s, t are the table's columns.

# $row is the row's number in the table; $before and $above the entries of the
# rows two above and just above it.
try-table-ask = Row { $row }: the rows above hold { $before }, then { $above }.
# A wrong s or t that still gives the row's r: $sum is s·a + t·b worked out,
# such as "(−21)·1071 + 49·462 = 147".
try-table-sum-too = { $sum } too, but a row's s and t come from the two rows above it, as its r does.
# A wrong s or t: $a and $b are the r of the two starting rows, $sum as above,
# $r the row's r.
try-table-every-row = In every row r = s·{ $a } + t·{ $b }, and here { $sum }, not { $r }.
# $entries are the row's four entries, such as "q = 2, r = 147, s = 1, t = −2".
try-table-right = Right: { $entries }.
# The same for the row whose remainder is 0, the table's last.
try-table-right-last = Right: { $entries }, and the remainder 0 ends the table: the row above holds the answer, with its s and t.
# The hints for a row, as for a division: its q and r divide $dividend, the
# r two rows above, by $divisor, the r of the row above.
try-table-hint-where = Hint: divide { $dividend } by { $divisor }: the q is how many whole times { $divisor } fits into { $dividend }; s and t come from the two rows above, as r does.
try-table-hint-rule = Hint: the q is the largest whole number whose product with { $divisor } is not more than { $dividend }, and the r is what that product leaves of { $dividend }: at least 0 and smaller than { $divisor }; each of r, s and t is the one two rows above less q times the one just above.
# At the end of a try of the table, beside the answer gcd printed, $printed.
# With a 0 in the pair: $row is the first row, such as "r = 12, s = 1, t = 0".
try-table-closing-zero = With a 0 there is no division: the first row, { $row }, holds the answer, and gcd printed { $printed }.
# The row that holds the answer: $r, $s and $t its entries, such as "r = 21";
# $whose is "yours" where the learner filled that row in, else "shown".
# Where its r is gcd's answer:
try-table-closing-same =
    { $whose ->
        [shown] The last row with a remainder other than 0 holds { $r }, the answer gcd printed, with { $s } and { $t }.
       *[yours] Your last row with a remainder other than 0 holds { $r }, the answer gcd printed, with { $s } and { $t }.
    }
# Where it is not:
try-table-closing-other =
    { $whose ->
        [shown] The last row with a remainder other than 0 holds { $r }, not gcd's { $printed }, with { $s } and { $t }.
       *[yours] Your last row with a remainder other than 0 holds { $r }, not gcd's { $printed }, with { $s } and { $t }.
    }
# $identity is Bézout's identity from it, such as "1071·(−3) + 462·7 = 21".
try-table-closing-identity = In the pair's own order and signs: { $identity }.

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

## Try it on a·x + b·y = c, for the pair a and b and a c of the learner's
## choosing. $sum is the left side, such as "1071·x + 462·y"; $a and $b the
## pair's numbers and $c the c ("−18" if negative); $put the learner's x and
## y put in, such as "1071·16 + 462·(−37)", and $made what that makes. The
## letters x, y and k are those of the equation the learner sees.

try-equation-ask = Find whole numbers x and y with { $sum } = { $c }, or say that there are none.
# The step shown, or the learner's word, where there is no solution: a clause
# that follows "The step: " (try-step-shown), without its full stop.
try-equation-none = there are no whole numbers x and y with { $sum } = { $c }: the greatest common divisor of { $a } and { $b } does not divide { $c }
try-equation-right = Right: { $put } = { $c }.
try-equation-wrong = { $put } = { $made }, not { $c }.
# Said to the learner who pressed There are none where there are solutions,
# and where there are none.
try-equation-there-are = There are: the greatest common divisor of { $a } and { $b } divides { $c }.
try-equation-right-none = Right: there are none. Every { $sum } is a whole number of times the greatest common divisor of { $a } and { $b }, and { $c } is not.
try-equation-hint-where = Hint: look at the greatest common divisor of { $a } and { $b }, and at Bézout's identity for them, by working back or by the table.
try-equation-hint-rule = Hint: every { $sum } is a whole number of times the greatest common divisor of { $a } and { $b }, and Bézout's identity makes it once. So when that divisor divides { $c }, Bézout's x and y taken as many times are a solution; when it does not, there is none.
# Then every solution, from the learner's own, $x and $y. $put here is the
# learner's steps put in.
try-every-ask = Every solution: from x = { $x } and y = { $y }, give the steps in x and in y, for any whole number k, that lead to every other solution and to no other pair.
try-every-not-zero = { $put } = { $made }, not 0: each step would change the sum by { $made }.
try-every-zero-steps = { $put } = { $made }, but with steps of 0, x and y never change.
try-every-smaller = { $put } = { $made }, so these steps keep the sum, but smaller steps keep it too: the solutions between them are left out.
# $every is every solution, such as "x = 16 − 22·k, y = −37 + 51·k".
try-every-right = Right: every solution is { $every }, for any whole number k.
try-every-hint-where = Hint: a step in x and a step in y, taken together, must leave { $sum } as it was.
# $factorA and $factorB are $a and $b as factors, such as "(−18)".
try-every-hint-rule = Hint: steps that cancel make { $factorA }·(step of x) + { $factorB }·(step of y) = 0: divide { $a } and { $b } by their greatest common divisor, swap the two, and change the sign of one.
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed the step, else "yours".
try-equation-closing-none = gcd printed { $printed }, which does not divide { $c }, so there are no solutions.
try-equation-closing-none-said =
    { $whose ->
        [shown] There are none, as the step shown says.
       *[yours] There are none, as you said.
    }
try-equation-closing-some = gcd printed { $printed }, which divides { $c }, so there are solutions.
# $solution is the solution put in, such as "1071·16 + 462·(−37) = 42".
try-equation-closing-solution =
    { $whose ->
        [shown] The solution: { $solution }.
       *[yours] Your solution: { $solution }.
    }
try-equation-closing-every =
    { $whose ->
        [shown] Every solution, shown: { $every }.
       *[yours] Every solution, as you wrote it: { $every }.
    }

## Try it on the prime factors: a ladder for each number of the pair, a rung
## at a time, then the gcd and the lcm from the two ladders. $number is what
## is left on the ladder at a rung; $magnitude the ladder's number; $prime
## and $other the learner's two factors; $product the two multiplied.

# The first rung, with what to do: $negative is "yes" where the pair's
# number, $signed, is negative, and $magnitude is then its magnitude.
try-rung-ask-first =
    { $negative ->
        [yes] The ladder of { $magnitude }, the magnitude of { $signed }: at each rung write what is left as a prime times another whole number, until 1 is left. Rung 1: { $number }.
       *[no] The ladder of { $magnitude }: at each rung write what is left as a prime times another whole number, until 1 is left. Rung 1: { $number }.
    }
# A later rung, number $rung.
try-rung-ask = The ladder of { $magnitude }, rung { $rung }: { $number }.
try-rung-not-prime = { $prime } is not a prime: a prime is a whole number above 1 whose only factors are 1 and itself.
try-rung-not-factor = { $prime } is not a factor of { $number }: { $number } ÷ { $prime } is not a whole number.
try-rung-divides-not-prime = { $prime } divides { $number }, but { $prime } is not a prime: it has a factor other than 1 and itself.
try-rung-not-product = { $prime } × { $other } = { $product }, not { $number }.
# $rungWritten is the rung as written, such as "1071 = 3 × 357".
try-rung-right = Right: { $rungWritten }.
# The last rung: $factors is the ladder's number as primes, such as "3² × 7 × 17".
try-rung-right-last = Right: { $rungWritten }, and 1 ends the ladder: { $magnitude } = { $factors }.
try-rung-hint-where = Hint: try dividing { $number } by each prime in turn, from the smallest.
try-rung-hint-rule = Hint: the first prime that divides { $number } with nothing left over is a prime factor, and the other factor is { $number } divided by it. If no prime up to the square root of { $number } divides it, { $number } is itself a prime, and the other factor is 1.
# The gcd and the lcm of the two ladders' numbers, $a and $b; $value is the
# learner's.
try-end-ask-gcd = The greatest common divisor of { $a } and { $b }, from their two ladders.
try-end-ask-lcm = The least common multiple of { $a } and { $b }, from their two ladders.
try-end-not-positive-gcd = { $value } is not positive, and the greatest common divisor of { $a } and { $b } is.
try-end-not-positive-lcm = { $value } is not positive, and the least common multiple of { $a } and { $b } is.
# $number is $a or $b, which $value does not divide, or is not a multiple of.
try-end-not-factor = { $value } is not a factor of { $number }: { $number } ÷ { $value } is not a whole number.
try-end-not-multiple = { $value } is not a multiple of { $number }: { $value } ÷ { $number } is not a whole number.
try-end-not-greatest = { $value } divides both { $a } and { $b }, but it is not the greatest: it leaves out a prime that both ladders have, or takes a prime fewer times than both ladders have it.
try-end-not-least = { $value } is a multiple of both { $a } and { $b }, but not the least: it takes a prime more times than either ladder has it, or one that neither has.
# $endWritten is the answer as written, such as "gcd(1071, 462) = 21".
try-end-right = Right: { $endWritten }.
# The same with it as primes, $factors, such as "3 × 7".
try-end-right-factors = Right: { $endWritten } = { $factors }.
try-end-hint-gcd-where = Hint: look for the primes that are on both ladders.
try-end-hint-gcd-rule = Hint: take each prime that is on both ladders, as many times as the ladder with fewer of it has it, and multiply them; with no prime on both, the answer is 1.
try-end-hint-lcm-where = Hint: look at every prime that is on either ladder.
try-end-hint-lcm-rule = Hint: take each prime that is on either ladder, as many times as the ladder with more of it has it, and multiply them.
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed every step of it, else "yours".
try-primes-closing-one = 1 has no prime factors, so its ladder has no rungs.
# $done of the ladder's $rungs rungs were done.
try-primes-closing-some = The ladder of { $magnitude } has { $done } of its { $rungs } rungs.
try-primes-closing-ladder =
    { $whose ->
        [shown] The ladder of { $magnitude }: { $magnitude } = { $factors }.
       *[yours] Your ladder of { $magnitude }: { $magnitude } = { $factors }.
    }
try-primes-closing-gcd-same =
    { $whose ->
        [shown] The greatest common divisor, { $value }, is the answer gcd printed, { $printed }.
       *[yours] Your greatest common divisor, { $value }, is the answer gcd printed, { $printed }.
    }
try-primes-closing-gcd-other =
    { $whose ->
        [shown] The greatest common divisor, { $value }, is not gcd's { $printed }.
       *[yours] Your greatest common divisor, { $value }, is not gcd's { $printed }.
    }
try-primes-closing-printed = gcd printed { $printed }.
# $made is $a × $b / $printed worked out.
try-primes-closing-lcm =
    { $whose ->
        [shown] The least common multiple, { $value }; from gcd's answer, { $a } × { $b } / { $printed } = { $made }.
       *[yours] Your least common multiple, { $value }; from gcd's answer, { $a } × { $b } / { $printed } = { $made }.
    }

## Practice: a pair to work out, from a level or from a teacher's link.

# The heading over practice, and the name a screen reader gives it.
practice-heading = Practice
# Over the levels' buttons.
practice-levels = Level
# A level's name: $level is "fewest", "more" or "most", for a few, some or
# many divisions.
practice-level-name =
    { $level ->
        [fewest] A few divisions
        [more] Some divisions
       *[most] Many divisions
    }
# A level's button: $name is its name, above; $least and $most the fewest and
# the most divisions its pairs take. $with is "signs" where a pair may have a
# negative number, "zeros" where it may have a negative number or a 0, else
# "none".
practice-level =
    { $with ->
        [zeros] { $name } ({ $least } to { $most }), signs and zeros
        [signs] { $name } ({ $least } to { $most }), signs
       *[none] { $name } ({ $least } to { $most })
    }
# Where a teacher's link could not be read: $refused is the sentence that
# says why; the words of the button Next pair follow it.
practice-refused = { $refused } { practice-next } gives one of the level chosen.
# Why a link gives no pairs.
practice-link-damaged = The link is damaged, so it gives no pairs.
practice-link-empty = The link holds no pairs to practise on.
# $wrong is the sentence on its first part, which is no pair (see below).
practice-link-no-pairs = The link gives no pairs: { $wrong }
# What a teacher's link held that is no pair, or a pair of numbers no pair of
# gcd's can be: $quoted is what was typed, in the page's quotation marks;
# $min and $max the ends of gcd's range. 12,18 and 0,0 are typed as they are.
practice-pair-unread = { $quoted } is not two whole numbers with a comma between, such as 12,18.
practice-pair-past = { $quoted } has a number past what gcd reads, { $min } to { $max }.
practice-pair-zeros = 0,0 has no greatest common divisor: it ends gcd's input.
# The parts of a link left out, $count of them: $wrong is the sentence on
# the first (as above).
practice-link-left-out =
    { $count ->
        [one] One part of the link was left out: { $wrong }
       *[other] { $count } parts of the link were left out; the first: { $wrong }
    }
# The pairs after the first $most of a link, $count of them, left out.
practice-link-past =
    { $count ->
        [one] The link carries more than { $most } pairs, so the last one was left out.
       *[other] The link carries more than { $most } pairs, so the last { $count } were left out.
    }
# Over a pair of the level chosen: $level as in practice-level-name.
practice-level-pair =
    { $level ->
        [fewest] A pair with a few divisions:
        [more] A pair with some divisions:
       *[most] A pair with many divisions:
    }
# The same just after the last pair of a teacher's link.
practice-level-pair-after-link =
    { $level ->
        [fewest] That was the link's last pair. A pair with a few divisions:
        [more] That was the link's last pair. A pair with some divisions:
       *[most] That was the link's last pair. A pair with many divisions:
    }
# Over a pair of a teacher's link: $index is the pair's number, $count how
# many the link has.
practice-link-pair = Pair { $index } of the { $count } of the link:
# $pair is the pair, as pair-asked writes it.
practice-work-out = Work out { $pair }.

## Practice: a pair with a 0, which takes no division: one question. $pair
## is the pair as in practice-work-out; $other its number that is not 0;
## $value the learner's answer.

practice-zero-ask = One of the numbers is 0. What is { $pair }?
# The name a screen reader gives the field, and what is said when it is left empty.
practice-zero-field = greatest common divisor
    .enter = Enter the greatest common divisor.
practice-zero-show = Show the answer
practice-zero-not-whole = That is not a whole number.
practice-zero-right = Right: every integer divides 0, so { $pair } = { $value }, the greatest divisor of { $other }.
practice-zero-not-positive = A greatest common divisor is at least 1.
practice-zero-not-divisor = { $value } does not divide { $other }.
practice-zero-not-greatest = { $value } divides both 0 and { $other }, but it is not the greatest that does.
# Two hints, the first after two wrong tries: where to look, then the rule.
# The letter n stands for any integer; the sign is the multiplication sign of
# Euclid's divisions.
practice-zero-hint-where = Hint: look at which integers divide 0.
practice-zero-hint-rule = Hint: 0 = 0 { panel-times } n for every integer n, so every integer divides 0, and the common divisors of 0 and { $other } are the divisors of { $other }.
# What Show the answer says: $answer is the answer.
practice-zero-shown = The answer: every integer divides 0, so { $pair } = { $answer }.

## Practice: once the pair is done, and the buttons under it.

# Once gcd answered the pair: where it gave no answer, or its answer line,
# $answer, as gcd printed it.
practice-no-answer = gcd gave no answer to it: the transcript says why.
practice-printed = gcd printed: <code>{ $answer }</code>
practice-next = Next pair
practice-leave = Leave practice
# The button that sets the tally, beside it, back to none.
practice-reset = Reset
    .aria-label = Reset the tally

## Practice: a teacher's link of pairs, for a class to work the same pairs.

practice-teacher = For a teacher: a link with your pairs
# The field's label: 12,18; 270,192 are typed as they are.
practice-pairs = Pairs in the order to work them, such as 12,18; 270,192
practice-copy = Copy practice link
practice-show-code = Show as QR code
# What is wrong with the pairs typed: none, or more than $most, $count of them.
practice-pairs-none = Type the pairs, such as 12,18; 270,192.
practice-pairs-too-many = A link carries at most { $most } pairs; these are { $count }.
# Said beside the buttons before the link itself, which follows the message's
# last space: $count is how many pairs it carries. The second where the
# browser keeps its clipboard to itself.
practice-copied =
    { $count ->
        [one] Copied a link to practise this pair, in order:{ " " }
       *[other] Copied a link to practise these { $count } pairs, in order:{ " " }
    }
practice-to-copy =
    { $count ->
        [one] A link to practise this pair, in order, to copy from here:{ " " }
       *[other] A link to practise these { $count } pairs, in order, to copy from here:{ " " }
    }
# The dialog that shows a teacher's link of $count pairs as a QR code.
practice-qr =
    { $count ->
        [one] Scan to practise this pair
       *[other] Scan to practise these { $count } pairs, in order
    }
    .aria-label = QR code of the practice link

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

## A student's result, opened from its link on the teacher's page: a table
## at the top of the steps panel of the pairs and how each was worked.

# The table's heading, also the name a screen reader gives its part.
result-heading = A student's result
# Over the table: $count pairs in all, which chooses the plural form,
# $count-digits the same in gcd's digits; $alone, $helped and $unfinished how
# many were worked without help, with help, and not finished.
result-summary =
    { $count ->
        [one] Of { $count-digits } pair: { $alone } worked without help, { $helped } with help, { $unfinished } not finished.
       *[other] Of { $count-digits } pairs: { $alone } worked without help, { $helped } with help, { $unfinished } not finished.
    }
result-caption = Each pair of the link, in order, and how it was worked
# The table's two columns: the pair, as pair-asked writes it, and its result.
result-pair = Pair
result-result = Result
# A pair's result: $result is "alone", "helped" or "unfinished".
result-said =
    { $result ->
        [alone] Without help
        [helped] With help
       *[unfinished] Not finished
    }
# Under the table: what the link's check characters are worth.
result-honesty = The link checks itself only against being cut short or mistyped. It is no proof: anyone can edit a result on purpose and work its check out again.
result-close = Close the result
# In place of the table, for a link that cannot be read.
result-damaged = This result link is cut short or mistyped, so it shows no results. Ask for it again.
result-no-result = This result link gives no results: a pair has no result.
# $why is the sentence that says what is wrong with the link's pairs.
result-wrong = This result link gives no results: { $why }

## The dialog that shows a link as a QR code, at a projector or on a phone.

qr-close = Close
# Said in place of the code, beside the button that asked for it.
qr-failed = The QR code could not be loaded. Check the connection and try again.
qr-too-long = This link is too long for a QR code. Copy it instead.
