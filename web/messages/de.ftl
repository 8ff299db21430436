# Die Wörter der Seite auf Deutsch, aus en.ftl übersetzt, in derselben
# Reihenfolge und mit denselben Überschriften.
#
# Festgelegt für die ganze Datei, wie deutsche Schulbücher schreiben:
# - ggT: der größte gemeinsame Teiler, kgV: das kleinste gemeinsame
#   Vielfache; in Formeln ggT(a, b) und kgV(a, b). „gcd“ bleibt der Name des
#   Programms, und seine Ausgabe („GCD(a,b) = g“, „(relatively prime)“,
#   seine Eingabeaufforderung) bleibt englisch; die Seite erklärt sie.
#   „relatively prime“ heißt auf Deutsch „teilerfremd“.
# - Malzeichen: der Malpunkt · (nie ×).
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
from-disk-why = Diese Seite wurde als Datei geöffnet, und dann lassen Browser sie gcd nicht laden. Stelle ihren Ordner über einen kleinen Webserver bereit und öffne sie von dort, zum Beispiel mit Python:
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
    .aria-label = Gib zwei ganze Zahlen ein, durch ein Komma getrennt, oder zweimal 0 zum Beenden
line-hint = Unter der Konsole folgen die Schritte jeder Antwort; mit Tab kommst du zu ihnen.
# The buttons under the console.
to-steps = Schritte ansehen
end-input = Eingabe beenden
start-again = Neu starten
new-pair = Neues Paar
two-boxes = Zwei Felder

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

## The end of a run of gcd, said in the transcript under gcd's last line.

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

## The offer, under a note, to type the line the learner probably meant.

# $line is that line, such as 1071,462, as it is typed; $quoted the same in
# the page's quotation marks.
panel-meant = gcd liest ein Paar als zwei Zahlen mit einem Komma dazwischen. Vielleicht meintest du { $quoted }.
panel-meant-type = { $line } in die Eingabezeile tippen

## Euclid's divisions, each drawn as "dividend = quotient × divisor + remainder".

# The multiplication sign between quotient and divisor, as the language's
# schools write it (a raised dot, ·, in some).
# (Deutsch: der Malpunkt, wie in deutschen Schulbüchern.)
panel-times = ·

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
