# Die Wörter der Seite auf Deutsch, aus en.ftl übersetzt, in derselben
# Reihenfolge und mit denselben Überschriften.
#
# Festgelegt für die ganze Datei, wie deutsche Schulbücher schreiben:
# - ggT: der größte gemeinsame Teiler, kgV: das kleinste gemeinsame
#   Vielfache; in Formeln ggT(a, b) und kgV(a, b). „gcd“ bleibt der Name des
#   Programms, und seine Ausgabe („GCD(a,b) = g“, „(relatively prime)“,
#   seine Eingabeaufforderung) bleibt englisch; die Seite erklärt sie.
#   „relatively prime“ heißt auf Deutsch „teilerfremd“.
# - Malzeichen: der Malpunkt · (nie ×); Geteiltzeichen: der Doppelpunkt :.
# - Division mit Rest: a = q · b + r, mit „Quotient“ q und „Rest“ r;
#   „a geteilt durch b“. Bei einer Division heißt b „Divisor“ (wie
#   Dividend, Divisor, Quotient in Klasse 5); „Teiler“ nur für die
#   Teilbarkeit: „b ist ein Teiler von a“, „a ist durch b teilbar“.
# - Der euklidische Algorithmus; der erweiterte euklidische Algorithmus und
#   seine Tabelle; das Lemma von Bézout: ggT(a, b) = a · x + b · y.
# - Anrede: du, klein geschrieben, wie in Lernprogrammen für Schülerinnen und
#   Schüler; Befehle in der du-Form („Gib … ein“, „Drücke …“).
# - Tasten, wie deutsche Tastaturen sie beschriften: Strg, Alt, ↑, ↓, Enter,
#   Tab; Tastenkombinationen mit Pluszeichen (Strg+D).
# - „Anmerkung“ für das, was die Seite zu einer Antwort sagt; „Lehrkraft“ für
#   die Lehrerin oder den Lehrer; „Lauf“ für einen Lauf von gcd.
# - In „Selbst rechnen“: „Richtig:“ und „Tipp:“; „das Inverse“ (modulo m).
# - Namen von Knöpfen in einem Satz stehen in „deutschen Anführungszeichen“.
#
# Keep as they are in every language: gcd (the program's name), gcd's own
# output (its prompt, "GCD(a,b) = g" and " (relatively prime)"), the numbers
# handed in as { $variables } (gcd's own digits), key names such as Ctrl-D
# where the message says so, and the markup <kbd>...</kbd>, <code>...</code>
# and <a>...</a>, whose text may be translated but whose tags stay.

## Before the first prompt: the page's head, heading, console and buttons.
## These words are in the page from its first paint, before anything else loads.

# The browser tab's title, and what a search engine shows.
title = gcd: Rechner für den größten gemeinsamen Teiler (ggT)
description =
    .content = Berechne den größten gemeinsamen Teiler zweier ganzer Zahlen und sieh dir den euklidischen Algorithmus Schritt für Schritt an. Läuft in deinem Browser; nichts wird irgendwohin gesendet.
# The words after "gcd" in the page's heading.
subtitle = größter gemeinsamer Teiler
# The name a screen reader gives the chooser of the page's language, which
# lists each language by its own name.
language-chooser = Sprache
# Shown where the browser has no WebAssembly.
needs = Diese Seite lässt gcd im Browser laufen und braucht dafür WebAssembly. Dieser Browser hat WebAssembly nicht oder hat es ausgeschaltet.
# Shown when the page was opened from disk (a file: address); a command that
# serves the folder follows it, then the next sentence with the address to open.
from-disk-why = Diese Seite wurde als Datei geöffnet, und so lassen Browser sie gcd nicht laden. Stelle ihren Ordner über einen kleinen Webserver bereit und öffne sie von dort, zum Beispiel mit Python:
from-disk-open = und öffne dann <a>http://localhost:8000/</a>.
# The word while gcd.wasm loads, and what replaces it when the page cannot
# start: $file is the page's file that did not load (such as main.js),
# $status the server's answer (such as "404 Not Found"), both as they are.
loading = gcd wird geladen …
    .data-status = gcd konnte nicht starten: { $file } wurde nicht geladen ({ $status }). Drücke „Neu starten“, um es noch einmal zu versuchen.
    .data-connection = gcd konnte nicht starten: { $file } wurde nicht geladen (die Verbindung ist fehlgeschlagen). Drücke „Neu starten“, um es noch einmal zu versuchen.
    .data-unknown = gcd konnte nicht starten: Eine seiner Dateien wurde nicht geladen. Drücke „Neu starten“, um es noch einmal zu versuchen.
# The name a screen reader gives the console's transcript of gcd's output.
transcript =
    .aria-label = Ausgabe von gcd
# The label of the line where a learner types for gcd. It says in the page's
# language what gcd's prompt, shown in English above it, asks for.
line =
    .aria-label = Gib zwei ganze Zahlen ein, durch ein Komma getrennt, oder zwei Nullen zum Beenden
line-hint = Nach der Konsole folgen die Schritte jeder Antwort; mit Tab kommst du zu ihnen.
# The buttons under the console.
to-steps = Schritte ansehen
end-input = Eingabe beenden
start-again = Neu starten
new-pair = Neues Paar
two-boxes = Zwei Felder

## Lists, such as the bands of Euclid's picture: "a, b and c" is
## list-more of a and (list-two of b and c).

list-two = { $first } und { $second }
list-more = { $first }, { $rest }
# Sentences one after another, as a note or a caption says them: $first is
# a sentence, $rest the sentences after it. Languages that put no space
# between sentences, such as Chinese and Japanese, write none here.
list-sentences = { $first } { $rest }

## Text the page quotes, such as a line as it was typed.

# In the language's quotation marks (“ ” in English); $text is the text, as typed.
# (Deutsch: die deutschen Anführungszeichen „ “.)
quoted = „{ $text }“

## The working's formulas, as the language's schools write them.

# The greatest common divisor and the least common multiple of $numbers, such
# as gcd(1071, 462), by the names a formula gives them (German ggT and kgV,
# French PGCD and PPCM). $numbers are two or more numbers, each two with
# formula-separator between them.
formula-gcd = ggT({ $numbers })
# A pair as practice asks it and a result's table lists it, such as
# "GCD(1071, 462)": $first and $second are its numbers. English writes it as
# gcd writes its answers; write the name your schools give a pair's gcd.
pair-asked = ggT({ $first }, { $second })
formula-lcm = kgV({ $numbers })
# Between two numbers in a formula's brackets, and between two of a row's
# entries, such as "q = 2, r = 147": a comma and a space in English.
formula-separator = {", "}
# The pair of the least common multiple's line, "lcm(270,192) = |270 × 192|
# / 6 = ...", written as gcd writes its own "GCD(270,192)": $first, $second.
formula-pair = { $first },{ $second }

## The steps panel, before any answer.

steps-heading = Die Schritte nach Euklid
# Until the first answer; and when a part of the panel did not load: $file and
# $status as above, $failure a fault of the page's own, as the browser words it.
steps-pair = Hier erscheinen die Schritte der letzten Antwort.
    .data-status = Die Schritte können nicht angezeigt werden: { $file } wurde nicht geladen ({ $status }). Bei der nächsten Antwort wird es noch einmal versucht.
    .data-connection = Die Schritte können nicht angezeigt werden: { $file } wurde nicht geladen (die Verbindung ist fehlgeschlagen). Bei der nächsten Antwort wird es noch einmal versucht.
    .data-other = Die Schritte können nicht angezeigt werden: { $failure }. Bei der nächsten Antwort wird es noch einmal versucht.
copy-link = Link kopieren
print = Drucken

## The footer, under the page, which comes just after the first prompt.

# <kbd>12,18</kbd> and <kbd>0,0</kbd> are typed as they are; a key's name in
# <kbd> is as the language's keyboards label it.
typing = Gib zwei ganze Zahlen ein, durch ein Komma getrennt, zum Beispiel <kbd>12,18</kbd>, und drücke <kbd>Enter</kbd> (am Handy die Senden-Taste der Tastatur); <kbd>0,0</kbd> beendet. gcd läuft auf dieser Seite: Nichts wird irgendwohin gesendet.
keys = <kbd>↑</kbd> und <kbd>↓</kbd> holen frühere Zeilen zurück, <kbd>Strg+U</kbd> löscht die Zeile, <kbd>Strg+D</kbd> in einer leeren Zeile beendet die Eingabe, <kbd>Strg+C</kbd> hält gcd an, wenn kein Text markiert ist. Klicke auf eine Antwort oder drücke <kbd>Alt+↑</kbd> und <kbd>Alt+↓</kbd>, um ihre Schritte zu sehen; mit <kbd>Tab</kbd> kommst du von der Zeile aus zu ihnen.
# On a touch screen, in place of the keys above. "End input", "Start again" and
# "See the steps" are the buttons' words above.
taps = „Eingabe beenden“ übergibt, was getippt ist, und beendet die Eingabe; „Neu starten“ startet einen neuen Lauf. Tippe auf eine Antwort, um ihre Schritte zu sehen, oder auf „Schritte ansehen“, um zu ihnen zu springen.

## The app a browser installs from the page, and its name on a home screen.

app =
    .name = gcd: größter gemeinsamer Teiler
    .description = Der größte gemeinsame Teiler von Paaren ganzer Zahlen, mit dem euklidischen Algorithmus berechnet, offline im Browser.

## The word under the console while gcd waits with part of a pair read.
## gcd's prompt asks for two numbers; this says what it has of them so far.

# $stage is how far gcd has read the pair (keep the keys in brackets as they
# are). $text is what gcd has of the number it reads, as it was typed (a sign
# such as "-", or digits); $first the first number, once read. Ctrl-D is the
# key's name. 12,18 is typed as it is.
waiting =
    { $stage ->
        [first-sign] gcd hat „{ $text }“ und wartet auf die Ziffern danach.
        [first-digits] gcd hat bis jetzt { $text }. Strg+D hat die Zeile abgeschickt, ohne sie zu beenden. Deshalb wartet gcd, ob noch Ziffern folgen: Tippe ein Komma und die zweite Zahl, dann drücke Enter.
        [after-first] gcd hat { $first } und wartet, ob ein Komma folgt.
        [after-comma] gcd hat { $first } und das Komma und wartet auf die zweite Zahl.
        [second-sign] gcd hat { $first } und das Komma, dann „{ $text }“, und wartet auf die Ziffern danach.
        [second-digits] gcd hat { $first } und das Komma, dann bis jetzt { $text }. Strg+D hat die Zeile abgeschickt, ohne sie zu beenden. Deshalb wartet gcd, ob noch Ziffern folgen: Drücke Enter, um die Zeile zu beenden.
       *[blank] Bei leeren Zeilen zeigt gcd keine neue Eingabeaufforderung: Es wartet weiter auf zwei Zahlen, zum Beispiel 12,18.
    }
# When gcd reports a point of its reading that the page does not know.
waiting-unworded = gcd wartet auf weitere Eingaben. Für die Stelle, an der es gerade liest, hat diese Seite keine Worte.

## The end of a run of gcd, said in the transcript under gcd's last line.

# When gcd reports an end that the page does not know.
run-unworded = gcd endete auf eine Weise, für die diese Seite keine Worte hat.
# The lines of a link that were never typed, as gcd ended first: $count how
# many; $from and $to the first and the last of them, and $last the line
# where gcd read 0,0 (lines of the link counted from 1); $line the first of
# them, quoted (or "an empty line"). 0,0 stays as it is.
run-untyped =
    { $count ->
        [one] Zeile { $from } des Links, { $line }, wurde nicht getippt: gcd endete in Zeile { $last }, die es als 0,0 gelesen hat.
       *[other] Die Zeilen { $from } bis { $to } des Links wurden nicht getippt (die erste ist { $line }): gcd endete in Zeile { $last }, die es als 0,0 gelesen hat.
    }
# The same, when gcd ended in a way the page has no words for.
run-untyped-before =
    { $count ->
        [one] Zeile { $from } des Links, { $line }, wurde nicht getippt: gcd endete schon davor.
       *[other] Die Zeilen { $from } bis { $to } des Links wurden nicht getippt (die erste ist { $line }): gcd endete schon davor.
    }
# $status is gcd's exit status, a number, as a shell gives it (130: stopped
# with Ctrl-C). Keep the numbers 0, 1, 2 as they are.
run-ended =
    { $status ->
        [0] gcd endete mit Status 0: Jedes Paar, das gcd gelesen hat, hatte seine beiden Zahlen.
        [1] gcd endete mit Status 1: Das Lesen der Eingabe oder das Schreiben der Ausgabe ist fehlgeschlagen.
        [2] gcd endete mit Status 2: In einem Paar fehlte eine Zahl, oder eine Zahl war zu groß.
        [130] gcd wurde mit Strg+C angehalten.
       *[other] gcd endete mit Status { $status }.
    }
# When gcd.wasm could not be fetched or started: $file and $status as under
# "loading" above; $failure the browser's own words for what went wrong.
run-failed-status = gcd konnte nicht laufen: { $file } wurde nicht geladen ({ $status }).
run-failed-connection = gcd konnte nicht laufen: { $file } wurde nicht geladen (die Verbindung ist fehlgeschlagen).
run-failed-other = gcd konnte nicht laufen: { $failure }.
run-again = Drücke Enter oder „Neu starten“, um gcd noch einmal laufen zu lassen.

## A link that Copy link made, opened: what the transcript says, before gcd's
## prompt, of what it could not do.

share-link-damaged = Die Zeilen des Links wurden nicht getippt: Der Link ist beschädigt, also wurde nichts getippt.
# $limit is the most characters a link holds, in gcd's digits.
share-link-long = Die Zeilen des Links wurden nicht getippt: Der Link hat mehr als { $limit } Zeichen, also wurde nichts getippt.
# $quoted is the link's text for the answer to choose, in the page's
# quotation marks. Answers are counted from 1.
share-answer-unread = Der Link nennt als Antwort { $quoted }, und das ist keine Nummer einer Antwort (sie werden ab 1 gezählt). Deshalb wird die letzte Antwort gezeigt.
# After the link's lines: it names answer $asked, but they gave none.
share-answer-none = Der Link nennt Antwort { $asked }, aber seine Zeilen ergaben keine Antwort.
# The same when they gave $count answers, fewer than $asked: the latest is
# shown. $count chooses the plural form; $count-digits is it in gcd's digits.
share-answer-missing =
    { $count ->
        [one] Der Link nennt Antwort { $asked }, aber seine Zeilen ergaben nur eine Antwort, also wird diese gezeigt.
       *[other] Der Link nennt Antwort { $asked }, aber seine Zeilen ergaben nur { $count-digits } Antworten, also wird die letzte gezeigt.
    }

## Two boxes: a box for each number of a pair, under gcd's line.

# A box's label; $which is "first" or "second".
pair-box =
    { $which ->
        [first] Erste Zahl
       *[second] Zweite Zahl
    }
    .sign =
        { $which ->
            [first] +/−, das Vorzeichen der ersten Zahl
           *[second] +/−, das Vorzeichen der zweiten Zahl
        }
# The button that types the boxes' pair into gcd's line.
pair-ask = gcd fragen
# When a box is empty; "Ask gcd" is the button's words above.
pair-empty = Gib in jedes Feld eine Zahl ein und drücke dann „gcd fragen“.

## Copy link's word, beside its button, before the link it made.

# $count of the run's lines are in the link, of $total-digits in all; $total
# is that count as a number, to choose a plural form by. $lines is "all" when
# every line is, "some" when only the first $count fit, and "none" when not
# even the first fits. The message ends in a space, before the link itself.
share-copied =
    { $lines ->
        [all]
            { $total ->
                [one] Ein Link wurde kopiert, der die Zeile dieses Laufs tippt:{ " " }
               *[other] Ein Link wurde kopiert, der die { $total-digits } Zeilen dieses Laufs tippt:{ " " }
            }
        [none] Ein Link wurde kopiert, der keine Zeile dieses Laufs tippt (schon die erste ist länger, als ein Link sein darf):{ " " }
       *[some] Ein Link wurde kopiert, der die ersten { $count } der { $total-digits } Zeilen dieses Laufs tippt, so viele, wie in einen Link passen:{ " " }
    }
# The same, where the browser keeps its clipboard to itself.
share-to-copy =
    { $lines ->
        [all]
            { $total ->
                [one] Ein Link zum Kopieren, der die Zeile dieses Laufs tippt:{ " " }
               *[other] Ein Link zum Kopieren, der die { $total-digits } Zeilen dieses Laufs tippt:{ " " }
            }
        [none] Ein Link zum Kopieren, der keine Zeile dieses Laufs tippt (schon die erste ist länger, als ein Link sein darf):{ " " }
       *[some] Ein Link zum Kopieren, der die ersten { $count } der { $total-digits } Zeilen dieses Laufs tippt, so viele, wie in einen Link passen:{ " " }
    }

## The steps panel's heading, over the steps of the answer it shows.

# $first, $second and $result are the numbers of gcd's answer line
# "GCD(a,b) = g", which stays as gcd wrote it. $place is "latest" for the
# run's latest answer, else "earlier": then it is answer $index of the
# transcript's $count answers.
panel-heading =
    { $place ->
        [latest] Die Schritte zu GCD({ $first },{ $second }) = { $result }, der letzten Antwort:
       *[earlier] Die Schritte zu GCD({ $first },{ $second }) = { $result }, Antwort { $index } von { $count }:
    }
# The same while the learner works the answer out: without " = $result".
panel-heading-veiled =
    { $place ->
        [latest] Die Schritte zu GCD({ $first },{ $second }), der letzten Antwort:
       *[earlier] Die Schritte zu GCD({ $first },{ $second }), Antwort { $index } von { $count }:
    }

## The notes on answers that came before the latest, over the panel's note
## on what gcd read. $count is a count of answers, which chooses the plural
## form; $count-digits is the same count written in gcd's digits.

# When more answers had notes than the panel shows at once.
panel-earlier-untold =
    { $count ->
        [one] { $count-digits } weitere Antwort davor hat eine Anmerkung: Wähle sie aus, um ihre Anmerkung zu lesen.
       *[other] { $count-digits } weitere Antworten davor haben Anmerkungen: Wähle eine aus, um ihre Anmerkung zu lesen.
    }
# One earlier answer's note: $index its place in the transcript, counted
# from 1; $first and $second its pair, in gcd's "GCD(a,b)"; $note what the
# panel says of what gcd read.
panel-earlier-note = Antwort { $index }, GCD({ $first },{ $second }): { $note }
# Before the latest answer's own note, once earlier ones are shown.
panel-earlier-latest = Die letzte Antwort:
# Heard by a screen reader after the latest answer's note.
panel-earlier-heard =
    { $count ->
        [one] Eine Antwort vor dieser hat auch eine Anmerkung; sie steht bei den Schritten.
       *[other] { $count-digits } Antworten vor dieser haben auch Anmerkungen; sie stehen bei den Schritten.
    }

## The panel's note on what gcd read for an answer whose pair was not typed
## the ordinary way (two integers and a comma), and why. A note is a few of
## these sentences, one after another.

# Said of a line with nothing on it, in place of the quoted line.
# (Deutsch: steht im Nominativ oder Akkusativ, nie nach einer Präposition.)
reading-empty-line = eine leere Zeile
# Lines one after another, in the order typed: $before is the lines before
# (quoted, or this same message), $line the next one (quoted).
reading-lines = { $before }, dann { $line }
# A character of the input, as a note names it: $name says which (keep the
# keys in brackets as they are); $code is its code point in hexadecimal, such
# as 0007; $quoted the character quoted, for any other. The attribute .start
# is the same at the start of a sentence.
# (Deutsch: alle Namen sind sächlich, damit Nominativ und Akkusativ gleich
# lauten.)
reading-character =
    { $name ->
        [blank] das Leerzeichen
        [tab] das Tabulatorzeichen
        [line-end] das Zeilenende
        [vertical-tab] das vertikale Tabulatorzeichen
        [form-feed] das Seitenvorschubzeichen
        [carriage-return] das Wagenrücklaufzeichen
        [comma] das Komma
        [code] das Zeichen U+{ $code }
       *[other] { $quoted }
    }
    .start =
        { $name ->
            [blank] Das Leerzeichen
            [tab] Das Tabulatorzeichen
            [line-end] Das Zeilenende
            [vertical-tab] Das vertikale Tabulatorzeichen
            [form-feed] Das Seitenvorschubzeichen
            [carriage-return] Das Wagenrücklaufzeichen
            [comma] Das Komma
            [code] Das Zeichen U+{ $code }
           *[other] { $quoted }
        }

# Where the answer's pair came from, the note's first sentence. $lines, $read
# and $line are lines quoted, “as typed”, or reading-lines. $part says whether
# the pass read to the line's end (rest) or not (part).
reading-typed = Du hast { $lines } getippt.
reading-from-lines = Für diese Antwort hat gcd { $read } gelesen; die Zeile, in der sie beginnt, ist { $line }.
reading-from-line =
    { $part ->
        [rest] Für diese Antwort hat gcd { $read } gelesen, den Rest der Zeile { $line }.
       *[part] Für diese Antwort hat gcd { $read } gelesen, einen Teil der Zeile { $line }.
    }
# A pair read the ordinary way, on a line where another was not.
reading-ordinary = Diesen Teil hat gcd als gewöhnliches Paar gelesen.

# What gcd did when it found no first number, or no second. With no number,
# gcd keeps a number of the pair before: $earlier is yes when there was one,
# no when there was none, and gcd kept the numbers it starts with. $first and
# $second are those numbers; $read the first number gcd read. $character is a
# character (reading-character), $sign a sign such as "-" quoted, $typed a
# number as typed, quoted. $ended is yes when the input ended there, no when
# gcd skipped $character.
reading-lookalike-no-number =
    { $character } sieht aus wie eine Ziffer, aber gcd hat es nicht als Ziffer gelesen. Also fand gcd keine Zahl und behielt { $earlier ->
        [yes] { $first } und { $second } aus dem Paar davor
       *[no] { $first } und { $second } (es gab noch kein Paar davor, also zweimal den Startwert { $first })
    }.
reading-no-number =
    { $character } ist keine Zahl. Also fand gcd keine Zahl und behielt { $earlier ->
        [yes] { $first } und { $second } aus dem Paar davor
       *[no] { $first } und { $second } (es gab noch kein Paar davor, also zweimal den Startwert { $first })
    }.
reading-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] { $sign } ohne Ziffer danach ist keine Zahl. Also fand gcd keine Zahl und behielt { $first } und { $second } aus dem Paar davor; gcd verwarf das { $sign }, und die Eingabe endete.
               *[no] { $sign } ohne Ziffer danach ist keine Zahl. Also fand gcd keine Zahl und behielt { $first } und { $second } aus dem Paar davor; gcd verwarf das { $sign } und übersprang danach { $character }.
            }
       *[no]
            { $ended ->
                [yes] { $sign } ohne Ziffer danach ist keine Zahl. Also fand gcd keine Zahl und behielt { $first } und { $second } (es gab noch kein Paar davor, also zweimal den Startwert { $first }); gcd verwarf das { $sign }, und die Eingabe endete.
               *[no] { $sign } ohne Ziffer danach ist keine Zahl. Also fand gcd keine Zahl und behielt { $first } und { $second } (es gab noch kein Paar davor, also zweimal den Startwert { $first }); gcd verwarf das { $sign } und übersprang danach { $character }.
            }
    }
reading-no-comma-ended =
    Die Eingabe endete nach { $typed } ohne Komma. Also las gcd { $read } als erste Zahl und behielt { $earlier ->
        [yes] { $second }, die zweite Zahl des Paares davor
       *[no] { $second } als zweite Zahl (es gab noch kein Paar davor, also den Startwert { $second })
    }.
reading-no-comma =
    Direkt nach { $typed } fand gcd kein Komma, sondern { $character }, und verwarf es. Also las gcd { $read } als erste Zahl und behielt { $earlier ->
        [yes] { $second }, die zweite Zahl des Paares davor
       *[no] { $second } als zweite Zahl (es gab noch kein Paar davor, also den Startwert { $second })
    }.
# $over is what gcd passed over: a character (reading-character) or text quoted.
reading-no-comma-passed-over =
    Nach { $typed } ging gcd über { $over } hinweg, fand dann kein Komma, sondern { $character }, und verwarf es. Also las gcd { $read } als erste Zahl und behielt { $earlier ->
        [yes] { $second }, die zweite Zahl des Paares davor
       *[no] { $second } als zweite Zahl (es gab noch kein Paar davor, also den Startwert { $second })
    }.
reading-comma-ended =
    Die Eingabe endete nach dem Komma. Also las gcd { $read } als erste Zahl und behielt { $earlier ->
        [yes] { $second }, die zweite Zahl des Paares davor
       *[no] { $second } als zweite Zahl (es gab noch kein Paar davor, also den Startwert { $second })
    }.
reading-comma-no-number =
    Nach dem Komma kommt keine Zahl, sondern { $character }. Also las gcd { $read } als erste Zahl und behielt { $earlier ->
        [yes] { $second }, die zweite Zahl des Paares davor
       *[no] { $second } als zweite Zahl (es gab noch kein Paar davor, also den Startwert { $second })
    }.
reading-comma-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] Nach dem Komma kommt { $sign } ohne Ziffer danach, und das ist keine Zahl. Also las gcd { $read } als erste Zahl und behielt { $second }, die zweite Zahl des Paares davor; gcd verwarf das { $sign }, und die Eingabe endete.
               *[no] Nach dem Komma kommt { $sign } ohne Ziffer danach, und das ist keine Zahl. Also las gcd { $read } als erste Zahl und behielt { $second }, die zweite Zahl des Paares davor; gcd verwarf das { $sign } und übersprang danach { $character }.
            }
       *[no]
            { $ended ->
                [yes] Nach dem Komma kommt { $sign } ohne Ziffer danach, und das ist keine Zahl. Also las gcd { $read } als erste Zahl und behielt { $second } als zweite Zahl (es gab noch kein Paar davor, also den Startwert { $second }); gcd verwarf das { $sign }, und die Eingabe endete.
               *[no] Nach dem Komma kommt { $sign } ohne Ziffer danach, und das ist keine Zahl. Also las gcd { $read } als erste Zahl und behielt { $second } als zweite Zahl (es gab noch kein Paar davor, also den Startwert { $second }); gcd verwarf das { $sign } und übersprang danach { $character }.
            }
    }
# After a pair, gcd skips one character; $typed is the pair's second number as
# typed, quoted, and $character the character skipped.
reading-comma-skipped = Das Komma nach { $typed } ist das eine Zeichen, das gcd nach einem Paar überspringt. Was danach kommt, beginnt also das nächste Paar.
reading-skipped = Nach jedem Paar, das gcd liest, überspringt es ein Zeichen, egal welches: hier { $character } nach { $typed }.
# $character is quoted, a character such as the full-width "１".
reading-lookalike = { $character } sieht aus wie eine Ziffer, aber gcd hat es nicht als Ziffer gelesen.
# $typed is a number as typed, quoted; $min and $max the ends of gcd's range,
# $used the number gcd used in its place.
reading-clamped = { $typed } liegt nicht im Bereich von { $min } bis { $max }, also nahm gcd stattdessen { $used }.
# $typed is a number as typed across two lines, quoted; $value the number gcd read.
reading-joined = Die Zeile davor wurde mit Strg+D abgeschickt, und das beendet keine Zeile. Also las gcd direkt in der nächsten Zeile weiter: { $typed } ist für gcd eine einzige Zahl, { $value }.
# $character is quoted; $bytes how many bytes of UTF-8 it is (2 to 4).
reading-bytes =
    { $bytes ->
        [one] Für gcd ist { $character } nicht ein Zeichen, sondern { $bytes } Byte: Nur einfache Buchstaben, Ziffern und Vorzeichen sind je ein Byte lang.
       *[other] Für gcd ist { $character } nicht ein Zeichen, sondern { $bytes } Bytes: Nur einfache Buchstaben, Ziffern und Vorzeichen sind je ein Byte lang.
    }
# The sentence after it: $byte is which of the $bytes bytes gcd skipped, 1 to 4.
reading-byte-skipped =
    { $byte ->
        [1] gcd überspringt jeweils ein Byte, hier das erste der { $bytes }.
        [2] gcd überspringt jeweils ein Byte, hier das zweite der { $bytes }.
        [3] gcd überspringt jeweils ein Byte, hier das dritte der { $bytes }.
       *[4] gcd überspringt jeweils ein Byte, hier das vierte der { $bytes }.
    }
# A number typed otherwise than gcd writes it, such as "+007": $typed as
# typed, quoted, and $value the number.
reading-spelt = { $typed } ist { $value }.
# The last sentence when the pair ended gcd: 0,0 is typed as it is.
reading-zeros-kept = gcd hatte also 0 und 0 und endete, denn 0,0 beendet gcd.
reading-zeros = Ein Paar aus zwei Nullen beendet gcd.
# What gcd never read, when it ended: $text is that text, quoted.
reading-unread = { $text } hat gcd nie gelesen.
# When gcd reports a way of reading that the page does not know.
reading-unworded = gcd hat die Zahlen dieser Antwort auf eine Weise gelesen, für die diese Seite keine Worte hat.

## The offer, under a note, to type the line the learner probably meant.

# $line is that line, such as 1071,462, as it is typed; $quoted the same in
# the page's quotation marks.
panel-meant = gcd liest ein Paar als zwei Zahlen mit einem Komma dazwischen. Vielleicht meintest du { $quoted }.
panel-meant-type = { $line } in die Eingabezeile tippen
# Under a note on a line of more than two numbers, the button that works out
# their chain in the section "More than two numbers": $gcd and $lcm are the
# formulas, such as "gcd(12, 18, 24)" and "lcm(12, 18, 24)".
chain-offer = { $gcd } und { $lcm } Paar für Paar berechnen

## Euclid's divisions, each drawn as "dividend = quotient × divisor + remainder".

# The multiplication sign between quotient and divisor, in the prime factors
# and the lcm, as the language's schools write it (a raised dot, ·, in some).
# (Deutsch: der Malpunkt, wie in deutschen Schulbüchern.)
panel-times = ·
# The multiplication sign in Bézout's working, its table's rows, the inverses
# and a·x + b·y = c, such as 1071·(−3): English writes a raised dot there.
# Write the sign your schools write between two numbers, or a number and a
# letter, in such working.
panel-dot = ·
# The sign of an exact division in the lcm's line, |12 × 18| / 6 = 36:
# write your schools' sign, such as ÷ or :.
# (Deutsch: der Doppelpunkt, wie überall auf dieser Seite.)
panel-divided = :

## Euclid's divisions: the sentences under them. Each number is a variable,
## written as gcd writes it.

# $larger, $smaller: the pair's magnitudes, the larger first; $result: the
# answer; $first, $second: the pair as typed, with its signs.
euclid-signs = Vorzeichen ändern die Antwort nicht, deshalb rechnet man mit den Beträgen, { $larger } und { $smaller }.
euclid-zero = Jede ganze Zahl ist ein Teiler von 0, also ist die Antwort der Betrag der anderen Zahl, { $result }.
euclid-one-division = Schon die erste Division geht ohne Rest auf: { $smaller } ist ein Teiler von { $larger }, also ist die Antwort { $result }.
euclid-last-remainder = Der Rest 0 beendet die Divisionen. Die Antwort ist der letzte Rest ungleich 0: { $result }.
euclid-coprime-remainder = { $first } und { $second } sind teilerfremd: Ihr letzter Rest ungleich 0 ist 1, also haben sie außer 1 keinen gemeinsamen Teiler.
euclid-coprime-divisor = { $first } und { $second } sind teilerfremd: Ihr größter gemeinsamer Teiler ist 1, also haben sie außer 1 keinen gemeinsamen Teiler.
# For a pair typed smaller first.
euclid-larger-first = Teilt man die kleinere Zahl durch die größere, ist der Quotient 0 ({ $smaller } = 0 · { $larger } + { $smaller }), und das Paar bleibt, wie es war, nur vertauscht. Beginnt man mit der größeren Zahl, { $larger }, spart man diesen Schritt.

## The sections of the working, below the divisions: their headings, and
## what each says.

section-why = Warum es funktioniert und wie lange es dauert
# Why it works: $a = $q × $b + $r is the first division; $result the
# answer; $larger the magnitude other than 0.
why-zero = Jede ganze Zahl ist ein Teiler von 0 (denn 0 = 0 · n für jede Zahl n), also sind die gemeinsamen Teiler von { $larger } und 0 genau die Teiler von { $larger }, und der größte davon ist { $larger } selbst.
why-down = Jede Zahl, die { $a } und { $b } teilt, teilt auch { $a } − { $q } · { $b } = { $r }: Wenn sie ganzzahlig oft in jede der beiden Zahlen passt, dann auch in das, was von der einen übrig bleibt, wenn man die andere abzieht.
why-back = Und umgekehrt: Jede Zahl, die { $b } und { $r } teilt, teilt auch { $q } · { $b } + { $r } = { $a }.
why-same = Also haben { $a } und { $b } genau dieselben gemeinsamen Teiler wie { $b } und { $r } und damit auch denselben größten. Jede Division erhält ihn, während die Zahlen kleiner werden, bis der Rest 0 ist: Dann teilt der letzte Divisor, { $result }, sich selbst und 0, und keine größere Zahl teilt { $result }, also ist er die Antwort.
# How long it takes: $divisions this answer's divisions; $most the most any
# pair in gcd's range needs, for $slowest and $next; $from the fewest
# divisions Lamé's bound holds for; $more divisions would need the $index-th
# Fibonacci number, $fibonacci, past $largest.
lame-took =
    { $divisions ->
        [0] Diese Antwort brauchte keine Division. Höchstens { $most } Divisionen braucht ein Paar im Zahlenbereich von gcd, nämlich { $slowest } und { $next } (mit beliebigen Vorzeichen, in beliebiger Reihenfolge): Das sind benachbarte Fibonacci-Zahlen, und jede ist die Summe der beiden davor (1, 1, 2, 3, 5, 8, 13, …).
        [one] Diese Antwort brauchte { $divisions } Division. Höchstens { $most } Divisionen braucht ein Paar im Zahlenbereich von gcd, nämlich { $slowest } und { $next } (mit beliebigen Vorzeichen, in beliebiger Reihenfolge): Das sind benachbarte Fibonacci-Zahlen, und jede ist die Summe der beiden davor (1, 1, 2, 3, 5, 8, 13, …).
       *[other] Diese Antwort brauchte { $divisions } Divisionen. Höchstens { $most } Divisionen braucht ein Paar im Zahlenbereich von gcd, nämlich { $slowest } und { $next } (mit beliebigen Vorzeichen, in beliebiger Reihenfolge): Das sind benachbarte Fibonacci-Zahlen, und jede ist die Summe der beiden davor (1, 1, 2, 3, 5, 8, 13, …).
    }
# (Deutsch: Ordnungszahlen mit Punkt, „die 47. Fibonacci-Zahl“, in jeder Form gleich.)
lame-bound = Bei ihnen ist jeder Quotient außer dem letzten 1, also werden die Zahlen so langsam wie möglich kleiner. Lamé hat gezeigt: Braucht ein Paar n Divisionen, mit n ab { $from }, dann ist seine größere Zahl mindestens die (n + 2)-te Fibonacci-Zahl. { $more } Divisionen bräuchten also als größere Zahl mindestens die { $index }. Fibonacci-Zahl, { $fibonacci }, und die ist größer als { $largest }, der größte Betrag, den gcd liest.
# $divisions of this answer; $index: which Fibonacci number, an ordinal
# whose variants follow the language's rules for ordinals (English: 1st, 2nd,
# 3rd, 4th; one, two, few, other), $fibonacci its value; $larger the pair's
# larger number.
lame-this-pair = Die { $divisions } Divisionen dieser Antwort brauchen als größere Zahl mindestens die { $index }. Fibonacci-Zahl, { $fibonacci }: Die größere Zahl dieser Antwort ist { $larger }.
# Why one division is left out of the rule: $equal is "yes" where the pair's
# two magnitudes are the same, $larger, else "no".
lame-one-division =
    { $equal ->
        [yes] Bei 1 Division sind beide Zahlen { $larger }, und jede Zahl teilt sich selbst ohne Rest; das geht bei jeder Größe, bis hinunter zu 1 und 1. Deshalb beginnt die Regel erst bei { $from } Divisionen.
       *[no] Bei 1 Division teilt die kleinere Zahl, { $smaller }, die größere, { $larger }, ohne Rest; das geht bei jeder Größe, bis hinunter zu 1 und 1. Deshalb beginnt die Regel erst bei { $from } Divisionen.
    }
section-picture = Euklids Bild
# Euclid's picture: its caption. $width by $height: the rectangle, the larger
# magnitude first; $first, $second: the pair as typed, with its signs;
# $bands: the list of its bands, each as picture-band-first or picture-band,
# listed as the language lists; $reason: picture-no-area or
# picture-too-small; $result: the answer.
picture-nothing = Nichts zu zeichnen: { $reason }.
picture-schematic = Nur schematisch gezeichnet, nicht maßstabsgetreu: { $reason }.
picture-no-area = Ein Rechteck mit den Seitenlängen { $width } und { $height } hat keinen Flächeninhalt
picture-too-small = Quadrate mit der Seitenlänge { $result } sind neben einer Seite der Länge { $width } zu klein, um sie zu erkennen
picture-cut = Ein Rechteck mit den Seitenlängen { $width } und { $height }, in Quadrate zerlegt: { $bands }.
picture-cut-magnitudes = Ein Rechteck mit den Seitenlängen { $width } und { $height } aus den Beträgen von { $first } und { $second }, in Quadrate zerlegt: { $bands }.
# The first band of the list, and a band of the schematic picture's label:
# $count squares of side $size.
picture-band-first =
    { $count ->
        [one] { $count } Quadrat mit der Seitenlänge { $size }
       *[other] { $count } Quadrate mit der Seitenlänge { $size }
    }
# Each band after the first, in the list.
picture-band = { $count } mit der Seitenlänge { $size }
picture-square = Das Quadrat, { $result } mal { $result }, zeigt den größten gemeinsamen Teiler: Seine Seitenlänge passt ohne Rest in jede Seite des Rechtecks.
picture-smallest-square = Das kleinste Quadrat, { $result } mal { $result }, zeigt den größten gemeinsamen Teiler: Seine Seitenlänge passt ohne Rest in jede Seite des Rechtecks.
section-bezout = Lemma von Bézout
bezout-lead = Die Antwort als Summe ganzzahliger Vielfacher der beiden Zahlen:
# Bézout's identity worked back: $larger and $smaller the magnitudes; $one
# and $other the pair's magnitudes in the pair's order.
bezout-zero = Mit einer 0 gibt es keine Division, durch die man rückwärts rechnen könnte: Die Antwort, { $larger }, ist { $larger } einmal genommen, und 0 kann jeden Faktor bekommen, hier 0.
bezout-equal = { $smaller } teilt sich selbst, also ist die Antwort { $smaller }: die zweite Zahl einmal genommen und die erste gar nicht.
bezout-one-division = { $smaller } ist ein Teiler von { $larger }, also ist die Antwort { $smaller } einmal genommen und { $larger } gar nicht.
bezout-rows = Jede Zeile setzt für einen Rest die Division ein, bei der er übrig blieb, rückwärts von der letzten Division mit Rest, bis nur noch { $one } und { $other } dastehen.
# A negative number of the pair, $number, is $minus·$magnitude, so its factor
# has the other sign: $product = $magnitude·$other. "-which": the pair's two
# numbers are equal, and $which says which: "first" or "second".
bezout-sign = { $number } ist { $minus }·{ $magnitude }, also bekommt diese Zahl einen Faktor mit dem anderen Vorzeichen: { $product } = { $magnitude }·{ $other }.
bezout-sign-which =
    { $which ->
        [first] Die erste Zahl, { $number }, ist { $minus }·{ $magnitude }, also bekommt ihr Faktor das andere Vorzeichen: { $product } = { $magnitude }·{ $other }.
       *[second] Die zweite Zahl, { $number }, ist { $minus }·{ $magnitude }, also bekommt ihr Faktor das andere Vorzeichen: { $product } = { $magnitude }·{ $other }.
    }
# The choice of how to work Bézout's identity out.
bezout-way-legend = Rechenweg
bezout-back = Rückwärtseinsetzen
bezout-table = Die Tabelle (s und t)
# The extended table's columns, r, q, s and t (the letters stay as the table
# heads them), then its sentences. $larger and $smaller: the magnitudes;
# $row the answer's row, as "6 = 5·270 + (−7)·192"; $result the answer; for
# a negative number of the pair, $number, $magnitude its magnitude, $minus
# "(−1)", $coefficient its factor.
table-r = die Reste: Die ersten beiden Zeilen enthalten { $larger } und { $smaller } selbst; jede Zeile darunter enthält den Rest, der bleibt, wenn man die Zahl zwei Zeilen darüber durch die Zahl direkt darüber teilt.
table-q = der Quotient dieser Division: wie oft die Zahl direkt darüber in die Zahl zwei Zeilen darüber passt.
table-s = wie oft { $larger } im Rest der Zeile genommen wird: erst 1, dann 0, dann ist jedes s das s zwei Zeilen darüber minus q mal das s direkt darüber.
table-t = wie oft { $smaller } genommen wird, berechnet wie s, aber aus 0 und 1: In jeder Zeile gilt r = s·{ $larger } + t·{ $smaller }.
table-zero = Mit einer 0 gibt es keine Division: Die erste Zeile, { $row }, ist schon die Antwort.
table-answer = Die letzte Zeile mit einem Rest ungleich 0 enthält die Antwort, { $result }, und ihr s und t: { $row }.
table-sign = Die Tabelle rechnet mit { $magnitude }, dem Betrag von { $number }. Da { $number } = { $minus }·{ $magnitude } ist, bekommt diese Zahl den Faktor aus der Tabelle mit dem anderen Vorzeichen: { $coefficient }.
# The name a screen reader gives the extended table's box.
table-name = Die Tabelle des erweiterten euklidischen Algorithmus
section-inverses = Modulare Inverse
# The inverses, for a relatively prime pair $first, $second. For one number:
# $number as written, $factor the same as a factor ("(−7)"), $modulus the
# modulus, $reduced the number reduced modulo it; $product the number times
# Bézout's factor, as "7·4"; $inverse the inverse, $step how it comes from
# Bézout's factor, $top the modulus less 1. x and y are the unknowns.
inverse-exists = { $first } und { $second } sind teilerfremd, also hat jede der beiden ein Inverses modulo des Betrags der anderen: eine Zahl, die mit ihr multipliziert 1 mehr als ein Vielfaches ergibt.
inverse-mod-0 = Modulo 0 bedeutet ≡ dasselbe wie =, also ist das Inverse die ganze Zahl x mit { $factor }·x = 1: { $number } selbst.
inverse-mod-1 = Modulo 1 ist jede ganze Zahl ≡ 0, auch die 1. Also enthält 0 … m−1 nur die 0, und { $factor }·0 = 0 ≡ 1 (mod 1).
inverse-reduced = { $number } ≡ { $reduced } (mod { $modulus }), also haben beide dasselbe Inverse.
inverse-found = Das Lemma von Bézout liefert { $product }, und das ist um 1 größer als ein Vielfaches von { $modulus }.
inverse-found-moved = Das Lemma von Bézout liefert { $product }, und das ist um 1 größer als ein Vielfaches von { $modulus }; { $inverse } = { $step } ist modulo { $modulus } dasselbe und liegt im Bereich 0 … { $top }.
# Each inverse as an equation modulo $modulus: $formula is such as "7⁻¹ ≡ 15",
# or "≡ 1" at the end of Try it's row to fill in, "7·[ ] ≡ 1 (mod 26)".
inverse-modulo = { $formula } (mod { $modulus })
# Under each inverse: $check is the product that shows it, such as
# "7·15 = 105 = 4·26 + 1".
inverse-check = Probe: { $check }.
inverse-top = { $modulus }, der Betrag von −2147483648, ist 2³¹, eins mehr als die größte Zahl, die gcd liest: Hier ist es ein Modul wie jeder andere.
# No inverse: $divisor, the pair's greatest common divisor, is not 1. $a and
# $b the pair as factors; $first and $second their magnitudes; $factor the
# number other than 0.
inverse-none-zero = Keine der beiden hat ein Inverses modulo der anderen: Modulo 0 bedeutet ≡ dasselbe wie =, und { $factor }·x ist nie 1; modulo { $divisor } ist 0·x immer 0, also nie um 1 größer als ein Vielfaches von { $divisor }.
inverse-none = Keine der beiden hat ein Inverses modulo der anderen: { $a }·x + { $b }·y ist immer ein Vielfaches von { $divisor }, ihrem größten gemeinsamen Teiler. Also ist { $a }·x nie um 1 größer als ein Vielfaches von { $second } und ebenso wenig { $b }·y als ein Vielfaches von { $first }.
# Why what is typed into a field of the page that takes a whole number (c
# below, the chain's numbers, every field of Try it) is not read as one.
# $quoted is what was typed, in the page's quotation marks.
whole-number-space = { $quoted } hat ein Leerzeichen zwischen den Ziffern: Eine ganze Zahl schreibt man mit allen Ziffern direkt hintereinander.
# (Deutsch: ein Punkt ist hier oft ein Tausenderpunkt, kein Dezimalpunkt.)
whole-number-point = { $quoted } enthält einen Punkt: Eine ganze Zahl schreibt man nur mit Ziffern, ohne Punkt.
whole-number-not = { $quoted } ist keine in Ziffern geschriebene ganze Zahl.
# a, b, x, y and c are the equation's letters, as the section writes them.
section-equation = a·x + b·y = c lösen
# The field for c: its +/− button's name ($sign is "+/−"), and what it takes.
equation-c-sign = { $sign }, das Vorzeichen von c
equation-c-bound = Eine ganze Zahl mit höchstens { $digits } Ziffern.
# What the section says of what is typed for c. $problem is the sentence on
# why it is not a whole number (a whole-number- message).
equation-c-bad = { $problem } Gib für c Ziffern ein, mit einem Minuszeichen davor, wenn c negativ ist, zum Beispiel 12 oder −30.
# $digits is the most digits c may have, $typed how many it has; both are
# counts, which may choose a plural form.
equation-c-long = c darf höchstens { $digits } Ziffern haben; diese Zahl hat { $typed }, und ihre Lösungen wären zu lang zum Lesen.
# No solution: $equation is the equation with the c typed, such as
# "12·x + 18·y = 5"; $termA and $termB its two terms, such as "12·x";
# $divisor the pair's greatest common divisor; $c the c typed.
equation-none = { $equation } hat keine ganzzahlige Lösung: { $termA } und { $termB } sind beide Vielfache von { $divisor }, also auch ihre Summe, aber { $c } ist es nicht.
# Solutions: $x and $y are Bézout's factors, $times is $c divided by
# $divisor; $cancel the steps that cancel, such as "12·3 + 18·(−2)"; k is
# the letter of the solutions' lines.
equation-one = { $divisor } ist ein Teiler von { $c }. Also ergeben die Faktoren von Bézout, x = { $x } und y = { $y }, jeweils mit { $c } : { $divisor } = { $times } multipliziert, eine Lösung.
equation-every = Das sind alle Lösungen, für jede ganze Zahl k: x und y ändern sich in Schritten, die sich aufheben, { $cancel } = 0, und nur in solchen.
section-lcm = Das kleinste gemeinsame Vielfache
section-primes = Mit der Primfaktorzerlegung
section-chain = Mehr als zwei Zahlen
# The least common multiple. $other: the pair's number other than 0;
# $product: |a × b| as the section writes it; $first, $second: the pair;
# $divisor: their greatest common divisor.
lcm-zero = 0 ist das einzige Vielfache von 0, also ist es auch das einzige gemeinsame Vielfache von 0 und { $other } und damit das kleinste.
lcm-why = { $product } ist ein gemeinsames Vielfaches von { $first } und { $second }; geteilt durch ihren größten gemeinsamen Teiler, { $divisor }, ist es das kleinste.
# By prime factors: each number's line, then the sentences. $number: a
# magnitude; $first, $second: the two magnitudes; $result: the answer; $line:
# the product of the shared primes, as "3 × 7 = 21".
primes-zero = 0 hat keine Primfaktorzerlegung: Jede Zahl ist ein Teiler von 0
primes-one = 1 hat keine Primfaktoren: Das leere Produkt ist 1
primes-prime = { $number } ist eine Primzahl
primes-signs = Vorzeichen ändern die Antwort nicht, deshalb werden die Beträge zerlegt, { $first } und { $second }.
primes-with-zero = Da jede Zahl ein Teiler von 0 ist, ist die Antwort der andere Betrag, { $result }.
primes-none-shared = { $first } und { $second } haben keinen gemeinsamen Primfaktor, also ist die Antwort das leere Produkt, 1.
primes-shared = Die Primfaktoren, die in beiden Zerlegungen vorkommen, jeder mit dem kleineren seiner beiden Exponenten, ergeben multipliziert die Antwort: { $line }.
# More than two numbers: the chain of the gcd and of the lcm. $example is
# the chain of three numbers, such as "gcd(12, 18, 24) = gcd(gcd(12, 18), 24)".
chain-lead = { $example }, und genauso beim kgV: gcd beantwortet jedes Paar, das in seine Eingabezeile getippt wird.
# The field's label (it ends in a space, before the field), its button, and
# what it takes: $most numbers at most, each from $min to $max.
chain-numbers = Zahlen:{ " " }
chain-go = Berechnen
chain-bound = Zwei bis { $most } ganze Zahlen, durch Kommas getrennt, jede von { $min } bis { $max }.
# What is typed that is not a chain: $quoted is the number as typed, quoted;
# 0,0 stays as it is.
chain-beyond = { $quoted } liegt nicht im Bereich von { $min } bis { $max }, den gcd liest, also kann man gcd nicht danach fragen.
chain-too-few = Gib zwei oder mehr Zahlen ein, durch Kommas getrennt.
chain-too-many = Gib höchstens { $most } Zahlen ein.
chain-all-zero = Hier ist jede Zahl 0, und jede ganze Zahl ist ein Teiler von 0. Also gibt es keinen größten gemeinsamen Teiler (und 0,0 beendet gcd).
# While gcd answers, and once it has: $gcd and $lcm are the results as
# formulas, such as "gcd(12, 18, 24) = 6".
chain-working = gcd beantwortet die Paare der Kette.
chain-summary = { $gcd } und { $lcm }.
# Each gcd of the chain, $pair, such as "gcd(12, 18)", with its result,
# $result. $how says how the page had it: "asked" typed as the pair, "signed"
# typed with 2147483648, $number, as −2147483648, "again" asked before, "page"
# past gcd's range, $number the number past it, worked out by the page, or
# "zeros" for 0 and 0, never typed. $typed is the line the page typed and
# $line the line gcd printed, both quoted; 0,0 stays as it is.
chain-gcd =
    { $how ->
        [asked] { $pair } = { $result }: Die Seite hat { $typed } in die Eingabezeile von gcd getippt, und gcd hat { $line } ausgegeben.
        [signed] { $pair } = { $result }: { $number } ist um 1 größer als die größte Zahl, die gcd liest. Deshalb hat die Seite { $typed } getippt, denn −2147483648 hat denselben Betrag, und Vorzeichen ändern einen ggT nicht; gcd hat { $line } ausgegeben.
        [again] { $pair } = { $result }: gcd hat { $line } schon weiter oben ausgegeben.
        [page] { $pair } = { $result }: { $number } passt nicht in die 32 Bit der Zahlen, die gcd liest. Deshalb hat die Seite diesen ggT selbst berechnet, mit denselben Divisionen.
       *[zeros] { $pair }: Die Seite hat 0,0 nicht getippt, denn das beendet gcd. Jede Zahl ist ein Teiler von 0, also geht die Kette mit 0 weiter.
    }
# An lcm of the chain with a 0: $pair is such as "lcm(0, 12)".
chain-lcm-zero = { $pair } = 0: 0 ist das einzige Vielfache von 0.
chain-by-page = Wo das kgV Zahlen über die 32 Bit von gcd hinaus brauchte, hat die Seite den ggT selbst berechnet; alle anderen Paare hat gcd beantwortet.
# Where the chain stops: $typed is the line the page typed, $line gcd's
# answer to another pair, both quoted.
chain-no-answer = gcd hat auf { $typed } keine Antwort gegeben, deshalb endet die Kette hier; die Ausgabe von gcd sagt, warum. Drücke noch einmal „Berechnen“, sobald gcd wieder läuft.
chain-other-answer = Die nächste Antwort von gcd war { $line }, keine Antwort auf { $typed }, denn gcd hatte schon einen Teil eines Paares. Deshalb endet die Kette hier. Vervollständige dieses Paar in der Eingabezeile von gcd und drücke dann noch einmal „Berechnen“.

## The button beside Step by step and Try it that sets the panel in a larger type.

# Its title is its key, shown where a pointer rests on the button.
large-type = Größere Schrift
    .title = Alt+L

## Practice: the tally of pairs worked out on this device.

tally-none = Auf diesem Gerät wurden noch keine Paare berechnet.
# $alone of the $worked-digits pairs worked out were without help (no step
# shown, no hint); $worked, the same count as a number, chooses the plural form.
tally =
    { $worked ->
        [one] Ohne Hilfe berechnet auf diesem Gerät: { $alone } von { $worked-digits } Paar.
       *[other] Ohne Hilfe berechnet auf diesem Gerät: { $alone } von { $worked-digits } Paaren.
    }

## The panel's two modes, whose buttons come under an answer's working.

# Walks through the working a step at a time, for a class at a projector.
modes-walk = Schritt für Schritt
# Lets a learner work out the answer's parts and checks each.
modes-try = Selbst rechnen

## Step by step: the walk through an answer's working, in the steps panel.
## Its bar of buttons, then one sentence a step, read aloud by screen readers.
## Numbers are gcd's own digits; a number written "−12" or "(−12)" comes with
## its true minus sign and parentheses as the panel writes it. The signs ×, ·
## and − may be those the language's schools write.

# The name a screen reader gives the walk's bar of buttons.
walk-bar =
    .aria-label = Schritt für Schritt
walk-back = ← Zurück
    .aria-label = Einen Schritt zurück
walk-next = Weiter →
    .aria-label = Weiter zum nächsten Schritt
walk-leave = Beenden
    .aria-label = Schritt für Schritt beenden
# $step is the step shown, $steps how many the walk has.
walk-count = Schritt { $step } von { $steps }
# A division that leaves a remainder, drawn as squares cut from a rectangle:
# the $dividend by $divisor rectangle holds $quotient squares of side $divisor
# and leaves a strip $remainder wide. $index is the division's number, $count
# how many there are; $squares the quotient, to choose the plural form.
walk-division =
    { $squares ->
        [one] Division { $index } von { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } Quadrat mit der Seitenlänge { $divisor }, und ein Streifen der Breite { $remainder } bleibt übrig.
       *[other] Division { $index } von { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } Quadrate mit der Seitenlänge { $divisor }, und ein Streifen der Breite { $remainder } bleibt übrig.
    }
# The same where the extended table is walked, with that division's row of the
# table: $sBefore and $tBefore are the s and t two rows up, $sAbove and $tAbove
# (in parentheses if negative) those of the row above, $s and $t the row's
# own, and $sum the remainder as s·larger + t·smaller, such as "1·270 + (−1)·192".
walk-division-table =
    { $squares ->
        [one] Division { $index } von { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } Quadrat mit der Seitenlänge { $divisor }, und ein Streifen der Breite { $remainder } bleibt übrig; in der Tabelle ist s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } und t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, also { $remainder } = { $sum }.
       *[other] Division { $index } von { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } Quadrate mit der Seitenlänge { $divisor }, und ein Streifen der Breite { $remainder } bleibt übrig; in der Tabelle ist s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } und t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, also { $remainder } = { $sum }.
    }
# The last division, which leaves no remainder: its squares fill what is left
# of the rectangle, and its divisor is the gcd. Variables as in walk-division.
walk-division-last =
    { $squares ->
        [one] Division { $index } von { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } Quadrat mit der Seitenlänge { $divisor } füllt den Rest genau aus, also ist der letzte Divisor, { $divisor }, die Antwort.
       *[other] Division { $index } von { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } Quadrate mit der Seitenlänge { $divisor } füllen den Rest genau aus, also ist der letzte Divisor, { $divisor }, die Antwort.
    }
# The same where the extended table is walked; variables as in walk-division-table.
walk-division-last-table =
    { $squares ->
        [one] Division { $index } von { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } Quadrat mit der Seitenlänge { $divisor } füllt den Rest genau aus, also ist der letzte Divisor, { $divisor }, die Antwort; in der Tabelle ist s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } und t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, also { $remainder } = { $sum }.
       *[other] Division { $index } von { $count }, { $dividend } = { $quotient } · { $divisor } + { $remainder }: { $quotient } Quadrate mit der Seitenlänge { $divisor } füllen den Rest genau aus, also ist der letzte Divisor, { $divisor }, die Antwort; in der Tabelle ist s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } und t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }, also { $remainder } = { $sum }.
    }
# The rows of working back from the gcd to Bézout's identity. $row is the
# row's number, $rows how many there are; $gcd the gcd and $sum what it equals,
# such as "6 = 1·78 + (−2)·36".
# With only one division, which leaves no remainder.
walk-back-only = Rückwärts, Zeile { $row } von { $rows }: { $dividend } = { $quotient } · { $divisor } + 0 geht ohne Rest auf, also ist { $gcd } = { $sum }.
# The first row: division number $division, its remainder written as what is
# left of the dividend.
walk-back-first = Rückwärts, Zeile { $row } von { $rows }: Division { $division }, { $dividend } = { $quotient } · { $divisor } + { $remainder }, umgestellt: { $gcd } = { $sum }.
# Each later row: the remainder $remainder of division number $division is
# replaced by what it equals. $place is "last" on the last row, where only the
# pair's two numbers are left in the sum, else "before".
walk-back-put =
    { $place ->
        [last] Rückwärts, Zeile { $row } von { $rows }: Setze { $dividend } − { $quotient }·{ $divisor } aus Division { $division } für { $remainder } ein: { $gcd } = { $sum }. Jetzt stehen nur noch die beiden Zahlen da.
       *[before] Rückwärts, Zeile { $row } von { $rows }: Setze { $dividend } − { $quotient }·{ $divisor } aus Division { $division } für { $remainder } ein: { $gcd } = { $sum }.
    }
# The walk's last step. $gcd is the answer gcd printed; $identity Bézout's
# identity in the pair's own order and signs, such as "12·(−1) + 18·1 = 6".
walk-answer = Die Antwort ist also { $gcd }, wie gcd sie ausgegeben hat, und in der Reihenfolge und mit den Vorzeichen des Paares gilt { $identity }.
# The last step when a number of the pair is 0, when there is no division.
walk-answer-zero = Mit einer 0 gibt es keine Division: Jede ganze Zahl ist ein Teiler von 0, also ist die Antwort { $gcd }, und es gilt { $identity }.

## Try it, in the steps panel: the learner works out a part of the answer,
## a question at a time, and each entry is checked.

# The name a screen reader gives Try it's area.
try-area =
    .aria-label = Selbst rechnen
# The heading over the choice of the part of the answer to try.
try-legend = Was möchtest du rechnen?
# The buttons under a question: Check the entries, show the step, and, for a
# question that may have no solution, say that it has none.
try-check = Prüfen
try-show = Diesen Schritt zeigen
try-none = Es gibt keine
# Once the divisions are done: go on to the working back, or end the try.
try-choose = Die Divisionen sind fertig. Rechne jetzt rückwärts bis zum Lemma von Bézout, oder höre hier auf.
try-go-on = Rückwärts bis zum Lemma von Bézout
try-finish = Fertig
# Under the try: start the same part afresh, or leave Try it.
try-again = Noch einmal
try-leave = Beenden
    .aria-label = Selbst rechnen beenden
# The heading over the steps done so far: $whose is "shown" where Try it
# showed every one of them, else "yours".
try-working-title =
    { $whose ->
        [shown] Der gezeigte Rechenweg
       *[yours] Dein Rechenweg
    }
# A step in that list, $step, as the learner wrote it or as shown, such as
# "1071 = 2 × 462 + 147"; $tries is how many wrong tries came before it.
try-done-shown = { $step } (gezeigt)
try-done-after =
    { $tries ->
        [one] { $step } (nach { $tries } falschen Versuch)
       *[other] { $step } (nach { $tries } falschen Versuchen)
    }
# At the end of a try; $whose as in try-working-title.
try-done =
    { $whose ->
        [shown] Fertig: der Rechenweg neben der Antwort, die gcd ausgegeben hat.
       *[yours] Fertig: dein Rechenweg neben der Antwort, die gcd ausgegeben hat.
    }
# Beside it, gcd's answer as gcd printed it, $answer, such as "GCD(12,18) = 6".
try-printed = gcd hat ausgegeben: <code>{ $answer }</code>
# The button beside a field that turns its sign, as the number pads of some
# phones have no minus key.
try-sign = +/−

## Try it: the fields of each question, as screen readers name them. Each
## field's .sign is the name of the +/− button beside it, which begins with
## what the button shows; its .enter is said when the field is left empty.

# A division's quotient and remainder: $division is the division's number.
try-field-quotient = Quotient der Division { $division }
    .enter = Gib den Quotienten ein.
try-field-remainder = Rest der Division { $division }
    .enter = Gib den Rest ein.
# A factor of a row of the working back, "$gcd = [ ]·a + [ ]·b": $number is
# the number it multiplies, $row the row's number. $place is "first" or
# "second" where the row's two numbers are the same, else "only".
try-field-factor =
    { $place ->
        [first] Erster Faktor von { $number } in Zeile { $row } rückwärts
        [second] Zweiter Faktor von { $number } in Zeile { $row } rückwärts
       *[only] Faktor von { $number } in Zeile { $row } rückwärts
    }
    .sign =
        { $place ->
            [first] +/−, das Vorzeichen des ersten Faktors von { $number } in Zeile { $row } rückwärts
            [second] +/−, das Vorzeichen des zweiten Faktors von { $number } in Zeile { $row } rückwärts
           *[only] +/−, das Vorzeichen des Faktors von { $number } in Zeile { $row } rückwärts
        }
    .enter = Gib den Faktor von { $number } ein.
# A row of the extended table: $column is the column's letter, q, r, s or t,
# as the table shows it; $row the row's number in the table.
try-field-table = { $column } in Zeile { $row }
    .sign = +/−, das Vorzeichen von { $column } in Zeile { $row }
    .enter = Gib { $column } ein.
# An unknown of a·x + b·y = c: $unknown is its letter, x or y, as the
# equation shows it; $equation the equation, such as "12·x + 18·y = 12".
try-field-unknown = { $unknown } in { $equation }
    .sign = +/−, das Vorzeichen von { $unknown } in { $equation }
    .enter = Gib { $unknown } ein.
# The step by which $unknown, x or y, goes from one solution to the next.
try-field-step = Schritt von { $unknown } in jeder Lösung
    .sign = +/−, das Vorzeichen des Schritts von { $unknown } in jeder Lösung
    .enter = Gib den Schritt von { $unknown } ein.
# The inverse of $number modulo $modulus.
try-field-inverse = Inverses von { $number } modulo { $modulus }
    .enter = Gib das Inverse von { $number } modulo { $modulus } ein.
# A rung of a prime factor ladder: $number is written as a prime times
# another whole number. $rung is the rung's number, $ladder the ladder's.
try-field-prime = Primfaktor von { $number }, Stufe { $rung } der Leiter { $ladder }
    .enter = Gib den Primfaktor von { $number } ein.
try-field-other = Anderer Faktor von { $number }, Stufe { $rung } der Leiter { $ladder }
    .enter = Gib den anderen Faktor von { $number } ein.
# The gcd and the lcm of the magnitudes $a and $b, from their ladders.
try-field-gcd = Größter gemeinsamer Teiler von { $a } und { $b }
    .enter = Gib den größten gemeinsamen Teiler ein.
try-field-lcm = Kleinstes gemeinsames Vielfaches von { $a } und { $b }
    .enter = Gib das kleinste gemeinsame Vielfache ein.

## Try it: the parts of an answer a learner may choose to try.

try-part-divisions = Die Divisionen
try-part-table = Die Tabelle
try-part-inverse = Die Inversen
# The letters are those of the equation the part shows.
try-part-equation = a·x + b·y = c
try-part-primes = Primfaktoren und das kgV
# What Show this step says: $step is the step written out, such as
# "462 = 3 × 147 + 21".
try-step-shown = Der Schritt: { $step }.

## Try it on the divisions: each division of Euclid's method, then, should
## the learner go on, each row of the working back to Bézout's identity.
## $dividend, $divisor and $index (the division's number) are the division's.

# $which is "first" for the first division, of the pair's two numbers, else
# "later", of the divisor and the remainder of the division before.
try-division-ask =
    { $which ->
        [first] Division { $index }: Teile die größere Zahl, { $dividend }, durch die kleinere, { $divisor }.
       *[later] Division { $index }: Teile { $dividend } durch { $divisor }.
    }
# $division is the division as the learner wrote it, such as "1071 = 2 × 462 + 147".
try-division-right = Richtig: { $division }.
# The same for the division that leaves 0, the last.
try-division-right-last = Richtig: { $division }, und der Rest 0 beendet die Divisionen: Der letzte Divisor, { $divisor }, ist die Antwort.
# Two hints, the first after two wrong tries: where to look, then the rule.
# $which as in try-division-ask.
try-division-hint-where =
    { $which ->
        [first] Tipp: Teile die größere Zahl, { $dividend }, durch die kleinere, { $divisor }: Der Quotient gibt an, wie oft { $divisor } ganz in { $dividend } passt.
       *[later] Tipp: Teile { $dividend }, den vorigen Divisor, durch { $divisor }, den vorigen Rest: Der Quotient gibt an, wie oft { $divisor } ganz in { $dividend } passt.
    }
try-division-hint-rule = Tipp: Der Quotient ist die größte ganze Zahl, deren Produkt mit { $divisor } nicht größer als { $dividend } ist, und der Rest ist das, was dieses Produkt von { $dividend } übrig lässt: mindestens 0 und kleiner als { $divisor }.
# The working back, a row at a time, from the gcd, $gcd, to Bézout's
# identity: "$gcd = [ ]·$a + [ ]·$b". $division is a division written out,
# such as "1071 = 2 × 462 + 147", and $step its number.
# With only one division, which leaves no remainder.
try-back-ask-only = Rückwärts: Schreibe { $gcd } als Summe von Vielfachen von { $a } und { $b }.
# The first row: that division turned round.
try-back-ask-first = Rückwärts, Zeile 1: Stelle { $division } nach dem Rest { $gcd } um.
# A later row, $row: $put, such as "1071 − 2·462", is put in for $remainder.
try-back-ask-put = Rückwärts, Zeile { $row }: Setze { $put } für { $remainder } ein.
# $written is the row as the learner wrote it, such as "21 = 8·462 − 25·147".
try-back-right = Richtig: { $written }.
# $sum is the learner's factors put in, such as "(−3)·1071 + 8·462", and
# $made what it makes.
try-back-wrong = { $sum } = { $made }, nicht { $gcd }.
# The hints, first where to look, then the rule, for each kind of row above.
try-back-hint-only-where = Tipp: { $division } geht ohne Rest auf, also ist { $gcd }, die Antwort, eine der beiden Zahlen.
try-back-hint-only-rule = Tipp: { $gcd } ist { $gcd } einmal genommen; die andere Zahl darf auch gar nicht vorkommen.
try-back-hint-first-where = Tipp: { $gcd } ist der Rest von Division { $step }, { $division }.
try-back-hint-first-rule = Tipp: Stellt man eine Division nach dem Rest um, ist der Rest gleich Dividend minus Quotient mal Divisor. Schreibe das mit einem Faktor für jede der beiden Zahlen.
# $remainder is the remainder of division $step; $dividend and $divisor its
# dividend and divisor.
try-back-hint-put-where = Tipp: Die { $remainder } in der Zeile darüber ist der Rest von Division { $step }, { $division }.
try-back-hint-put-rule = Tipp: Stelle diese Division nach { $remainder } um, sodass du { $remainder } mit { $dividend } und { $divisor } ausdrückst. Setze das dort ein, wo { $remainder } in der Zeile darüber steht, und fasse dann für jede der beiden Zahlen die Terme zusammen.
# At the end of a try of the divisions, beside the answer gcd printed,
# $printed. With a 0 in the pair, $gcd is the answer.
try-divisions-closing-zero = Es gibt keine Division: Jede ganze Zahl ist ein Teiler von 0, also ist die Antwort { $gcd }, und gcd hat { $printed } ausgegeben.
# The last divisor, $divisor: $whose is "yours" where the learner entered
# that division, "shown" where Try it showed it. Where it is gcd's answer:
try-divisions-closing-same =
    { $whose ->
        [shown] Der letzte Divisor, { $divisor }, ist die Antwort, die gcd ausgegeben hat.
       *[yours] Dein letzter Divisor, { $divisor }, ist die Antwort, die gcd ausgegeben hat.
    }
# Where it is not:
try-divisions-closing-other =
    { $whose ->
        [shown] Der letzte Divisor, { $divisor }, ist nicht { $printed }, die Antwort von gcd.
       *[yours] Dein letzter Divisor, { $divisor }, ist nicht { $printed }, die Antwort von gcd.
    }
# Where the try ended before its last division: $done of $count were done.
try-divisions-closing-some = Von den { $count } Divisionen wurden { $done } gerechnet; gcd hat { $printed } ausgegeben.
# Where the working back was done: $identity is its last row in the pair's
# own order and signs, such as "1071·(−3) + 462·7 = 21"; $whose as above.
try-divisions-closing-identity =
    { $whose ->
        [shown] In der Reihenfolge und mit den Vorzeichen des Paares ergibt die letzte Zeile { $identity }.
       *[yours] In der Reihenfolge und mit den Vorzeichen des Paares ergibt deine letzte Zeile { $identity }.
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
        [table] Zu q und r: Ein Quotient ist hier nie negativ; er zählt, wie oft { $divisor } ganz in { $dividend } passt.
       *[division] Ein Quotient ist hier nie negativ: Er zählt, wie oft { $divisor } ganz in { $dividend } passt.
    }
try-division-negative-remainder =
    { $where ->
        [table] Zu q und r: Ein Rest ist nie negativ; er ist das, was übrig bleibt, mindestens 0 und kleiner als { $divisor }.
       *[division] Ein Rest ist nie negativ: Er ist das, was übrig bleibt, mindestens 0 und kleiner als { $divisor }.
    }
try-division-too-much =
    { $where ->
        [table] Zu q und r: { $quotient } · { $divisor } = { $product }, und das ist mehr als { $dividend }.
       *[division] { $quotient } · { $divisor } = { $product }, und das ist mehr als { $dividend }.
    }
try-division-not-dividend =
    { $where ->
        [table] Zu q und r: { $quotient } · { $divisor } = { $product }, und { $product } + { $remainder } = { $made }, nicht { $dividend }.
       *[division] { $quotient } · { $divisor } = { $product }, und { $product } + { $remainder } = { $made }, nicht { $dividend }.
    }
# The remainder fits the quotient, which is then too small.
try-division-remainder-large =
    { $where ->
        [table] Zu q und r: { $quotient } · { $divisor } = { $product }, und { $product } + { $remainder } = { $made }, aber { $remainder } ist nicht kleiner als { $divisor }.
       *[division] { $quotient } · { $divisor } = { $product }, und { $product } + { $remainder } = { $made }, aber { $remainder } ist nicht kleiner als { $divisor }.
    }

## Try it on the extended table: each row's q, r, s and t, worked from the two
## rows above. Entries are written as the learner sees them, such as
## "r = 1071, s = 1, t = 0"; the letters q, r, s, t are the table's columns.

# $row is the row's number in the table; $before and $above the entries of the
# rows two above and just above it.
try-table-ask = Zeile { $row }: Die Zeilen darüber enthalten { $before }, dann { $above }.
# A wrong s or t that still gives the row's r: $sum is s·a + t·b worked out,
# such as "(−21)·1071 + 49·462 = 147".
try-table-sum-too = { $sum } stimmt zwar auch, aber s und t einer Zeile kommen aus den beiden Zeilen darüber, genau wie ihr r.
# A wrong s or t: $a and $b are the r of the two starting rows, $sum as above,
# $r the row's r.
try-table-every-row = In jeder Zeile gilt r = s·{ $a } + t·{ $b }, aber hier ist es { $sum }, nicht { $r }.
# $entries are the row's four entries, such as "q = 2, r = 147, s = 1, t = −2".
try-table-right = Richtig: { $entries }.
# The same for the row whose remainder is 0, the table's last.
try-table-right-last = Richtig: { $entries }, und der Rest 0 beendet die Tabelle: Die Zeile darüber enthält die Antwort, mit ihrem s und t.
# The hints for a row, as for a division: its q and r divide $dividend, the
# r two rows above, by $divisor, the r of the row above.
try-table-hint-where = Tipp: Teile { $dividend } durch { $divisor }: q gibt an, wie oft { $divisor } ganz in { $dividend } passt; s und t kommen aus den beiden Zeilen darüber, genau wie r.
try-table-hint-rule = Tipp: q ist die größte ganze Zahl, deren Produkt mit { $divisor } nicht größer als { $dividend } ist, und r ist das, was dieses Produkt von { $dividend } übrig lässt: mindestens 0 und kleiner als { $divisor }. r, s und t sind jeweils der Wert zwei Zeilen darüber minus q mal der Wert direkt darüber.
# At the end of a try of the table, beside the answer gcd printed, $printed.
# With a 0 in the pair: $row is the first row, such as "r = 12, s = 1, t = 0".
try-table-closing-zero = Mit einer 0 gibt es keine Division: Die erste Zeile, { $row }, enthält die Antwort, und gcd hat { $printed } ausgegeben.
# The row that holds the answer: $r, $s and $t its entries, such as "r = 21";
# $whose is "yours" where the learner filled that row in, else "shown".
# Where its r is gcd's answer:
try-table-closing-same =
    { $whose ->
        [shown] Die letzte Zeile mit einem Rest ungleich 0 enthält { $r }, die Antwort, die gcd ausgegeben hat, mit { $s } und { $t }.
       *[yours] Deine letzte Zeile mit einem Rest ungleich 0 enthält { $r }, die Antwort, die gcd ausgegeben hat, mit { $s } und { $t }.
    }
# Where it is not:
try-table-closing-other =
    { $whose ->
        [shown] Die letzte Zeile mit einem Rest ungleich 0 enthält { $r } mit { $s } und { $t }, aber gcd hat { $printed } ausgegeben.
       *[yours] Deine letzte Zeile mit einem Rest ungleich 0 enthält { $r } mit { $s } und { $t }, aber gcd hat { $printed } ausgegeben.
    }
# $identity is Bézout's identity from it, such as "1071·(−3) + 462·7 = 21".
try-table-closing-identity = In der Reihenfolge und mit den Vorzeichen des Paares: { $identity }.

## Try it on the modular inverses, for a relatively prime pair: the learner
## finds each number's inverse modulo the other's magnitude. $number is the
## number (written "−7" if negative), $factor the same as a factor ("(−7)"),
## $modulus the modulus and $top the modulus less 1. $product is the learner's
## x put in, written out, such as "7·15 = 105 = 4·26 + 1". The letter x is the
## unknown, as in the equation the learner sees.

# $index is the inverse's number in Try it.
try-inverse-ask = { $index }. Inverses: Finde das x von 0 bis { $top }, für das { $factor }·x um 1 größer ist als ein Vielfaches von { $modulus }.
# $left is what the product leaves over.
try-inverse-not-one = { $product }: Es bleibt { $left } übrig, nicht 1.
# $x is the learner's x, an inverse but not in 0 … $top.
try-inverse-out-of-range = { $product }, also ist { $x } auch ein Inverses, aber gesucht ist das von 0 bis { $top }.
try-inverse-right = Richtig: { $product }.
# Two hints, the first after two wrong tries: where to look, then the rule.
try-inverse-hint-where = Tipp: Sieh dir das Lemma von Bézout für { $number } und { $modulus } an, durch Rückwärtseinsetzen oder mit der Tabelle.
try-inverse-hint-rule = Tipp: Das Lemma von Bézout liefert ganze Zahlen x und y mit { $factor }·x + { $modulus }·y = 1, also ist { $factor }·x um 1 größer als ein Vielfaches von { $modulus }. Bring dieses x in den Bereich 0 … { $top }, indem du { $modulus } addierst oder subtrahierst.
# Once every inverse is found, beside the answer gcd printed, $gcd (always 1).
try-inverse-closing = gcd hat { $gcd } ausgegeben: Die beiden Zahlen sind teilerfremd, also hat jede der beiden ein Inverses modulo des Betrags der anderen.
# Then one line for each inverse: $whose is "shown" for one Try it showed,
# else "yours"; $x is the inverse.
try-inverse-closing-each =
    { $whose ->
        [shown] Das Inverse von { $number } modulo { $modulus }: { $x }, denn { $product }.
       *[yours] Dein Inverses von { $number } modulo { $modulus }: { $x }, denn { $product }.
    }

## Try it on a·x + b·y = c, for the pair a and b and a c of the learner's
## choosing. $sum is the left side, such as "1071·x + 462·y"; $a and $b the
## pair's numbers and $c the c ("−18" if negative); $put the learner's x and
## y put in, such as "1071·16 + 462·(−37)", and $made what that makes. The
## letters x, y and k are those of the equation the learner sees.

try-equation-ask = Finde ganze Zahlen x und y mit { $sum } = { $c }, oder gib an, dass es keine gibt.
# The step shown, or the learner's word, where there is no solution: a clause
# that follows "The step: " (try-step-shown), without its full stop.
try-equation-none = es gibt keine ganzen Zahlen x und y mit { $sum } = { $c }: Der größte gemeinsame Teiler von { $a } und { $b } ist kein Teiler von { $c }
try-equation-right = Richtig: { $put } = { $c }.
try-equation-wrong = { $put } = { $made }, nicht { $c }.
# Said to the learner who pressed There are none where there are solutions,
# and where there are none.
try-equation-there-are = Es gibt welche: Der größte gemeinsame Teiler von { $a } und { $b } ist ein Teiler von { $c }.
try-equation-right-none = Richtig: Es gibt keine. Jeder Wert von { $sum } ist ein Vielfaches des größten gemeinsamen Teilers von { $a } und { $b }, aber { $c } ist es nicht.
try-equation-hint-where = Tipp: Sieh dir den größten gemeinsamen Teiler von { $a } und { $b } an und das Lemma von Bézout für die beiden, durch Rückwärtseinsetzen oder mit der Tabelle.
try-equation-hint-rule = Tipp: Jeder Wert von { $sum } ist ein Vielfaches des größten gemeinsamen Teilers von { $a } und { $b }, und das Lemma von Bézout liefert diesen Teiler selbst. Wenn er also { $c } teilt, sind die x und y von Bézout, entsprechend oft genommen, eine Lösung; wenn nicht, gibt es keine.
# Then every solution, from the learner's own, $x and $y. $put here is the
# learner's steps put in.
try-every-ask = Alle Lösungen: Gib ausgehend von x = { $x } und y = { $y } die Schritte in x und in y an, die mit einer beliebigen ganzen Zahl k zu jeder anderen Lösung führen und zu keinem anderen Paar.
try-every-not-zero = { $put } = { $made }, nicht 0: Jeder Schritt würde die Summe um { $made } ändern.
try-every-zero-steps = { $put } = { $made }, aber mit Schritten von 0 ändern sich x und y nie.
try-every-smaller = { $put } = { $made }, also lassen diese Schritte die Summe gleich, aber kleinere Schritte tun das auch: Die Lösungen dazwischen fehlen.
# $every is every solution, such as "x = 16 − 22·k, y = −37 + 51·k".
try-every-right = Richtig: Alle Lösungen sind { $every }, für jede ganze Zahl k.
try-every-hint-where = Tipp: Ein Schritt in x und ein Schritt in y zusammen müssen { $sum } unverändert lassen.
# $factorA and $factorB are $a and $b as factors, such as "(−18)".
try-every-hint-rule = Tipp: Schritte, die sich aufheben, ergeben { $factorA }·(Schritt von x) + { $factorB }·(Schritt von y) = 0: Teile { $a } und { $b } durch ihren größten gemeinsamen Teiler, vertausche die beiden und ändere bei einem das Vorzeichen.
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed the step, else "yours".
try-equation-closing-none = gcd hat { $printed } ausgegeben, und das ist kein Teiler von { $c }, also gibt es keine Lösungen.
try-equation-closing-none-said =
    { $whose ->
        [shown] Es gibt keine, wie der gezeigte Schritt sagt.
       *[yours] Es gibt keine, wie du gesagt hast.
    }
try-equation-closing-some = gcd hat { $printed } ausgegeben, und das ist ein Teiler von { $c }, also gibt es Lösungen.
# $solution is the solution put in, such as "1071·16 + 462·(−37) = 42".
try-equation-closing-solution =
    { $whose ->
        [shown] Die Lösung: { $solution }.
       *[yours] Deine Lösung: { $solution }.
    }
try-equation-closing-every =
    { $whose ->
        [shown] Alle Lösungen, gezeigt: { $every }.
       *[yours] Alle Lösungen, wie du sie geschrieben hast: { $every }.
    }

## Try it on the prime factors: a ladder for each number of the pair, a rung
## at a time, then the gcd and the lcm from the two ladders. $number is what
## is left on the ladder at a rung; $magnitude the ladder's number; $prime
## and $other the learner's two factors; $product the two multiplied.

# The first rung, with what to do: $negative is "yes" where the pair's
# number, $signed, is negative, and $magnitude is then its magnitude.
try-rung-ask-first =
    { $negative ->
        [yes] Die Leiter von { $magnitude }, dem Betrag von { $signed }: Schreibe auf jeder Stufe die Zahl, die übrig ist, als Produkt aus einer Primzahl und einer weiteren ganzen Zahl, bis 1 übrig ist. Stufe 1: { $number }.
       *[no] Die Leiter von { $magnitude }: Schreibe auf jeder Stufe die Zahl, die übrig ist, als Produkt aus einer Primzahl und einer weiteren ganzen Zahl, bis 1 übrig ist. Stufe 1: { $number }.
    }
# A later rung, number $rung.
try-rung-ask = Die Leiter von { $magnitude }, Stufe { $rung }: { $number }.
try-rung-not-prime = { $prime } ist keine Primzahl: Eine Primzahl ist eine ganze Zahl größer als 1, deren einzige Teiler 1 und sie selbst sind.
# (Deutsch: geteilt wird mit dem Doppelpunkt, wie in der Schule.)
try-rung-not-factor = { $prime } ist kein Teiler von { $number }: { $number } : { $prime } ist keine ganze Zahl.
try-rung-divides-not-prime = { $prime } teilt { $number }, aber { $prime } ist keine Primzahl: Sie hat einen Teiler außer 1 und sich selbst.
try-rung-not-product = { $prime } · { $other } = { $product }, nicht { $number }.
# $rungWritten is the rung as written, such as "1071 = 3 × 357".
try-rung-right = Richtig: { $rungWritten }.
# The last rung: $factors is the ladder's number as primes, such as "3² × 7 × 17".
try-rung-right-last = Richtig: { $rungWritten }, und 1 beendet die Leiter: { $magnitude } = { $factors }.
try-rung-hint-where = Tipp: Versuche, { $number } der Reihe nach durch jede Primzahl zu teilen, angefangen bei der kleinsten.
try-rung-hint-rule = Tipp: Die erste Primzahl, die { $number } ohne Rest teilt, ist ein Primfaktor, und der andere Faktor ist { $number } geteilt durch sie. Wenn keine Primzahl bis zur Quadratwurzel von { $number } ein Teiler ist, ist { $number } selbst eine Primzahl, und der andere Faktor ist 1.
# The gcd and the lcm of the two ladders' numbers, $a and $b; $value is the
# learner's.
try-end-ask-gcd = Der größte gemeinsame Teiler von { $a } und { $b }, aus ihren beiden Leitern.
try-end-ask-lcm = Das kleinste gemeinsame Vielfache von { $a } und { $b }, aus ihren beiden Leitern.
try-end-not-positive-gcd = { $value } ist nicht positiv, aber der größte gemeinsame Teiler von { $a } und { $b } ist es.
try-end-not-positive-lcm = { $value } ist nicht positiv, aber das kleinste gemeinsame Vielfache von { $a } und { $b } ist es.
# $number is $a or $b, which $value does not divide, or is not a multiple of.
try-end-not-factor = { $value } ist kein Teiler von { $number }: { $number } : { $value } ist keine ganze Zahl.
try-end-not-multiple = { $value } ist kein Vielfaches von { $number }: { $value } : { $number } ist keine ganze Zahl.
try-end-not-greatest = { $value } teilt { $a } und { $b }, ist aber nicht der größte gemeinsame Teiler: Es fehlt eine Primzahl, die auf beiden Leitern steht, oder eine Primzahl kommt seltener vor als auf beiden Leitern.
try-end-not-least = { $value } ist ein Vielfaches von { $a } und { $b }, aber nicht das kleinste: Eine Primzahl kommt öfter vor als auf jeder der beiden Leitern, oder es kommt eine vor, die auf keiner steht.
# $endWritten is the answer as written, such as "gcd(1071, 462) = 21".
try-end-right = Richtig: { $endWritten }.
# The same with it as primes, $factors, such as "3 × 7".
try-end-right-factors = Richtig: { $endWritten } = { $factors }.
try-end-hint-gcd-where = Tipp: Suche die Primzahlen, die auf beiden Leitern stehen.
try-end-hint-gcd-rule = Tipp: Nimm jede Primzahl, die auf beiden Leitern steht, so oft, wie sie auf der Leiter vorkommt, die sie seltener hat, und multipliziere sie; steht keine Primzahl auf beiden, ist die Antwort 1.
try-end-hint-lcm-where = Tipp: Sieh dir jede Primzahl an, die auf einer der beiden Leitern steht.
try-end-hint-lcm-rule = Tipp: Nimm jede Primzahl, die auf einer der beiden Leitern steht, so oft, wie sie auf der Leiter vorkommt, die sie öfter hat, und multipliziere sie.
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed every step of it, else "yours".
try-primes-closing-one = 1 hat keine Primfaktoren, also hat ihre Leiter keine Stufen.
# $done of the ladder's $rungs rungs were done.
try-primes-closing-some = Von den { $rungs } Stufen der Leiter von { $magnitude } sind { $done } fertig.
try-primes-closing-ladder =
    { $whose ->
        [shown] Die Leiter von { $magnitude }: { $magnitude } = { $factors }.
       *[yours] Deine Leiter von { $magnitude }: { $magnitude } = { $factors }.
    }
try-primes-closing-gcd-same =
    { $whose ->
        [shown] Der größte gemeinsame Teiler, { $value }, stimmt mit der Antwort von gcd überein: { $printed }.
       *[yours] Dein größter gemeinsamer Teiler, { $value }, stimmt mit der Antwort von gcd überein: { $printed }.
    }
try-primes-closing-gcd-other =
    { $whose ->
        [shown] Der größte gemeinsame Teiler, { $value }, ist nicht { $printed }, die Antwort von gcd.
       *[yours] Dein größter gemeinsamer Teiler, { $value }, ist nicht { $printed }, die Antwort von gcd.
    }
try-primes-closing-printed = gcd hat { $printed } ausgegeben.
# $made is $a × $b / $printed worked out.
try-primes-closing-lcm =
    { $whose ->
        [shown] Das kleinste gemeinsame Vielfache ist { $value }; aus der Antwort von gcd: { $a } · { $b } : { $printed } = { $made }.
       *[yours] Dein kleinstes gemeinsames Vielfaches ist { $value }; aus der Antwort von gcd: { $a } · { $b } : { $printed } = { $made }.
    }

## Practice: a pair to work out, from a level or from a teacher's link.

# The heading over practice, and the name a screen reader gives it.
practice-heading = Üben
# Over the levels' buttons.
practice-levels = Niveau
# A level's name: $level is "fewest", "more" or "most", for a few, some or
# many divisions.
practice-level-name =
    { $level ->
        [fewest] Wenige Divisionen
        [more] Einige Divisionen
       *[most] Viele Divisionen
    }
# A level's button: $name is its name, above; $least and $most the fewest and
# the most divisions its pairs take. $with is "signs" where a pair may have a
# negative number, "zeros" where it may have a negative number or a 0, else
# "none".
practice-level =
    { $with ->
        [zeros] { $name } ({ $least } bis { $most }), mit negativen Zahlen und Nullen
        [signs] { $name } ({ $least } bis { $most }), mit negativen Zahlen
       *[none] { $name } ({ $least } bis { $most })
    }

# Where a teacher's link could not be read: $refused is the sentence that
# says why; the words of the button Next pair follow it.
practice-refused = { $refused } „{ practice-next }“ gibt dir ein Paar des gewählten Niveaus.
# Why a link gives no pairs.
practice-link-damaged = Der Link ist beschädigt, deshalb liefert er keine Paare.
practice-link-empty = Der Link enthält keine Paare zum Üben.
# $wrong is the sentence on its first part, which is no pair (see below).
practice-link-no-pairs = Der Link liefert keine Paare: { $wrong }
# What a teacher's link held that is no pair, or a pair of numbers no pair of
# gcd's can be: $quoted is what was typed, in the page's quotation marks;
# $min and $max the ends of gcd's range. 12,18 and 0,0 are typed as they are.
practice-pair-unread = { $quoted } ist kein Paar aus zwei ganzen Zahlen mit einem Komma dazwischen, wie 12,18.
practice-pair-past = { $quoted } enthält eine Zahl außerhalb des Bereichs von { $min } bis { $max }, den gcd liest.
practice-pair-zeros = 0,0 hat keinen größten gemeinsamen Teiler: Es beendet die Eingabe von gcd.
# The parts of a link left out, $count of them: $wrong is the sentence on
# the first (as above).
practice-link-left-out =
    { $count ->
        [one] Ein Teil des Links wurde weggelassen: { $wrong }
       *[other] { $count } Teile des Links wurden weggelassen; der erste: { $wrong }
    }
# The pairs after the first $most of a link, $count of them, left out.
practice-link-past =
    { $count ->
        [one] Der Link enthält mehr als { $most } Paare, deshalb wurde das letzte weggelassen.
       *[other] Der Link enthält mehr als { $most } Paare, deshalb wurden die letzten { $count } weggelassen.
    }
# Over a pair of the level chosen: $level as in practice-level-name.
practice-level-pair =
    { $level ->
        [fewest] Ein Paar mit wenigen Divisionen:
        [more] Ein Paar mit einigen Divisionen:
       *[most] Ein Paar mit vielen Divisionen:
    }
# The same just after the last pair of a teacher's link.
practice-level-pair-after-link =
    { $level ->
        [fewest] Das war das letzte Paar des Links. Ein Paar mit wenigen Divisionen:
        [more] Das war das letzte Paar des Links. Ein Paar mit einigen Divisionen:
       *[most] Das war das letzte Paar des Links. Ein Paar mit vielen Divisionen:
    }
# Over a pair of a teacher's link: $index is the pair's number, $count how
# many the link has.
practice-link-pair = Paar { $index } von { $count } aus dem Link:
# $pair is the pair, as pair-asked writes it.
practice-work-out = Berechne { $pair }.

## Practice: a pair with a 0, which takes no division: one question. $pair
## is the pair as in practice-work-out; $other its number that is not 0;
## $value the learner's answer.

practice-zero-ask = Eine der beiden Zahlen ist 0. Was ist { $pair }?
# The name a screen reader gives the field, and what is said when it is left empty.
practice-zero-field = Größter gemeinsamer Teiler
    .enter = Gib den größten gemeinsamen Teiler ein.
practice-zero-show = Antwort zeigen
practice-zero-not-whole = Das ist keine ganze Zahl.
practice-zero-right = Richtig: Jede ganze Zahl ist ein Teiler von 0, also ist { $pair } = { $value }, der größte Teiler von { $other }.
practice-zero-not-positive = Ein größter gemeinsamer Teiler ist mindestens 1.
practice-zero-not-divisor = { $value } ist kein Teiler von { $other }.
practice-zero-not-greatest = { $value } teilt 0 und { $other }, ist aber nicht der größte gemeinsame Teiler.
# Two hints, the first after two wrong tries: where to look, then the rule.
# The letter n stands for any integer; the sign is the multiplication sign of
# Euclid's divisions.
practice-zero-hint-where = Tipp: Überlege, welche ganzen Zahlen Teiler von 0 sind.
practice-zero-hint-rule = Tipp: 0 = 0 { panel-times } n für jede ganze Zahl n, also ist jede ganze Zahl ein Teiler von 0, und die gemeinsamen Teiler von 0 und { $other } sind genau die Teiler von { $other }.
# What Show the answer says: $answer is the answer.
practice-zero-shown = Die Antwort: Jede ganze Zahl ist ein Teiler von 0, also ist { $pair } = { $answer }.

## Practice: once the pair is done, and the buttons under it.

# Once gcd answered the pair: where it gave no answer, or its answer line,
# $answer, as gcd printed it.
practice-no-answer = gcd hat darauf keine Antwort gegeben: Die Ausgabe von gcd oben sagt, warum.
practice-printed = gcd hat ausgegeben: <code>{ $answer }</code>
practice-next = Nächstes Paar
practice-leave = Üben beenden
# The button that sets the tally, beside it, back to none.
practice-reset = Zurücksetzen
    .aria-label = Zählung zurücksetzen

## Practice: a teacher's link of pairs, for a class to work the same pairs.

practice-teacher = Für Lehrkräfte: ein Link mit eigenen Paaren
# The field's label: 12,18; 270,192 are typed as they are.
practice-pairs = Paare in der Reihenfolge, in der sie gerechnet werden, zum Beispiel 12,18; 270,192
practice-copy = Übungslink kopieren
practice-show-code = Als QR-Code zeigen
# What is wrong with the pairs typed: none, or more than $most, $count of them.
practice-pairs-none = Gib die Paare ein, zum Beispiel 12,18; 270,192.
practice-pairs-too-many = Ein Link enthält höchstens { $most } Paare; das hier sind { $count }.
# Said beside the buttons before the link itself, which follows the message's
# last space: $count is how many pairs it carries. The second where the
# browser keeps its clipboard to itself.
practice-copied =
    { $count ->
        [one] Ein Link wurde kopiert, mit dem man dieses Paar übt:{ " " }
       *[other] Ein Link wurde kopiert, mit dem man diese { $count } Paare der Reihe nach übt:{ " " }
    }
practice-to-copy =
    { $count ->
        [one] Ein Link zum Kopieren, mit dem man dieses Paar übt:{ " " }
       *[other] Ein Link zum Kopieren, mit dem man diese { $count } Paare der Reihe nach übt:{ " " }
    }
# The dialog that shows a teacher's link of $count pairs as a QR code.
practice-qr =
    { $count ->
        [one] Scanne den Code, um dieses Paar zu üben
       *[other] Scanne den Code, um diese { $count } Paare der Reihe nach zu üben
    }
    .aria-label = QR-Code des Übungslinks

## A student's result, at the end of a teacher's link of pairs in practice:
## to show the teacher as a QR code, or to send as a link.

link-result-heading = Dein Ergebnis für den Link
link-result-send = Zeig es deiner Lehrkraft als QR-Code, oder kopiere den Link und schick ihn ihr.
link-result-show = Ergebnis als QR-Code zeigen
link-result-copy = Ergebnis-Link kopieren
# Said once the Copy button has put the link on the clipboard, or could not.
link-result-copied = Der Ergebnis-Link wurde kopiert.
link-result-not-copied = Der Ergebnis-Link konnte nicht kopiert werden: Markiere ihn hier und kopiere ihn.
# The dialog that shows the link as a QR code: its title, and the name a
# screen reader gives the code.
link-result-qr = Dein Ergebnis: Scanne den Code, um es als Tabelle zu sehen
    .aria-label = QR-Code deines Ergebnis-Links

## A student's result, opened from its link on the teacher's page: a table
## at the top of the steps panel of the pairs and how each was worked.

# The table's heading, also the name a screen reader gives its part.
result-heading = Ergebnis einer Schülerin oder eines Schülers
# Over the table: $count pairs in all, which chooses the plural form,
# $count-digits the same in gcd's digits; $alone, $helped and $unfinished how
# many were worked without help, with help, and not finished.
result-summary =
    { $count ->
        [one] Von { $count-digits } Paar: { $alone } ohne Hilfe gerechnet, { $helped } mit Hilfe, { $unfinished } nicht fertig.
       *[other] Von { $count-digits } Paaren: { $alone } ohne Hilfe gerechnet, { $helped } mit Hilfe, { $unfinished } nicht fertig.
    }
result-caption = Jedes Paar des Links, der Reihe nach, und wie es gerechnet wurde
# The table's two columns: the pair, as pair-asked writes it, and its result.
result-pair = Paar
result-result = Ergebnis
# A pair's result: $result is "alone", "helped" or "unfinished".
result-said =
    { $result ->
        [alone] Ohne Hilfe
        [helped] Mit Hilfe
       *[unfinished] Nicht fertig
    }
# Under the table: what the link's check characters are worth.
result-honesty = Der Link prüft nur, ob er abgeschnitten oder vertippt wurde. Er ist kein Beweis: Jeder kann ein Ergebnis absichtlich ändern und die Prüfzeichen neu berechnen.
result-close = Ergebnis schließen
# In place of the table, for a link that cannot be read.
result-damaged = Dieser Ergebnis-Link ist abgeschnitten oder vertippt, deshalb zeigt er keine Ergebnisse. Lass ihn dir noch einmal schicken.
result-no-result = Dieser Ergebnis-Link liefert keine Ergebnisse: Zu einem Paar fehlt das Ergebnis.
# $why is the sentence that says what is wrong with the link's pairs.
result-wrong = Dieser Ergebnis-Link liefert keine Ergebnisse: { $why }

## The dialog that shows a link as a QR code, at a projector or on a phone.

qr-close = Schließen
# Said in place of the code, beside the button that asked for it.
qr-failed = Der QR-Code konnte nicht geladen werden. Prüfe die Verbindung und versuche es noch einmal.
qr-too-long = Dieser Link ist zu lang für einen QR-Code. Kopiere ihn stattdessen.
