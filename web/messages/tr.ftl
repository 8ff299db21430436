# The page's words in Turkish, as Turkey's schools (MEB textbooks) write them.
# In the order of en.ftl, with its ids, headings and comments.
#
# Terms, decided once for the whole file (a later translator keeps them):
# - greatest common divisor: "en büyük ortak bölen", short EBOB, written
#   EBOB(12, 18) = 6 in formulas; least common multiple: "en küçük ortak kat",
#   short EKOK. Suffixes: EBOB'u, EBOB'a, EBOB'un; EKOK'u, EKOK'a, EKOK'un.
# - The program's name gcd stays gcd (gcd'nin, gcd'ye, gcd'yi, gcd'de: read
#   as "ce-ce-de"); so do its own lines "GCD(a,b) = g" and "(relatively prime)".
# - Multiplication sign: the raised dot · (EBOB · EKOK = a · b, 2³ · 3²), as
#   MEB's middle and high school books write it; × is not used.
# - Division with remainder (kalanlı bölme): bölünen = bölüm · bölen + kalan,
#   in the page's order; bölünen, bölen, bölüm, kalan.
# - Bézout's identity: "Bézout özdeşliği"; the extended table: "genişletilmiş
#   Öklid tablosu"; Euclid: Öklid, his method "Öklid algoritması".
# - relatively prime: "aralarında asal"; magnitude: "mutlak değer"; whole
#   number: "tam sayı"; answer: "cevap"; pair: "sayı çifti" or "çift".
# - The learner is "sen" (familiar), as Turkish learning software addresses a
#   pupil: imperatives "yaz", "bul", "böl"; buttons as verbs ("Kopyala").
# - Keys as Turkish keyboards and Windows write them: Ctrl+D, Alt+↑, ↑ and ↓.
# - Ordinals are written with a full stop after the number: "47. Fibonacci
#   sayısı" (read "kırk yedinci"), so ordinals need no variants.
#
# Grammar: a number handed in as a variable takes no suffix, since its suffix
# depends on how the number is read aloud (12'yi, 18'i, 6'yı). Sentences keep
# each variable bare: before "sayısı/sayısını/sayısına", before "ile", "ve",
# "için", "gibi", in a passive sentence's subject, or after a colon. Turkish
# nouns after a number stay singular ("3 bölme", "2 kare"), so most plural
# selectors have one form; [one] is kept only where the sentence differs.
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
title = gcd: en büyük ortak bölen (EBOB) hesaplayıcı
description =
    .content = İki tam sayının en büyük ortak bölenini (EBOB) bul, Öklid algoritmasını adım adım gör. Tarayıcında çalışır; hiçbir yere bir şey gönderilmez.
# The words after "gcd" in the page's heading.
subtitle = en büyük ortak bölen
# The name a screen reader gives the chooser of the page's language, which
# lists each language by its own name.
language-chooser = Dil
# Shown where the browser has no WebAssembly.
needs = Bu sayfa gcd'yi tarayıcıda çalıştırır ve bunun için WebAssembly gerekir. Bu tarayıcıda WebAssembly yok ya da kapatılmış.
# Shown when the page was opened from disk (a file: address); a command that
# serves the folder follows it, then the next sentence with the address to open.
from-disk-why = Bu sayfa bir dosya olarak açıldı. Tarayıcılar böyle açılan bir sayfanın gcd'yi yüklemesine izin vermez. Sayfanın klasörünü bir sunucuyla yayınla ve sayfayı oradan aç. Örneğin Python ile:
from-disk-open = sonra <a>http://localhost:8000/</a> adresini aç.
# The word while gcd.wasm loads, and what replaces it when the page cannot
# start: $file is the page's file that did not load (such as main.js),
# $status the server's answer (such as "404 Not Found"), both as they are.
loading = gcd yükleniyor…
    .data-status = gcd başlatılamadı: { $file } dosyası yüklenmedi ({ $status }). Yeniden denemek için Yeniden başlat düğmesine bas.
    .data-connection = gcd başlatılamadı: { $file } dosyası yüklenmedi (bağlantı kurulamadı). Yeniden denemek için Yeniden başlat düğmesine bas.
    .data-unknown = gcd başlatılamadı: dosyalarından biri yüklenmedi. Yeniden denemek için Yeniden başlat düğmesine bas.
# The name a screen reader gives the console's transcript of gcd's output.
transcript =
    .aria-label = gcd'nin çıktısı
# The label of the line where a learner types for gcd. It says in the page's
# language what gcd's prompt, shown in English above it, asks for.
line =
    .aria-label = Aralarına virgül koyarak iki tam sayı yaz; bitirmek için iki sıfır yaz
# Tab is a key's name, as the language's keyboards label it.
line-hint = Her cevabın adımları konsoldan sonra gelir; Tab tuşuyla adımlara geçebilirsin.
# The buttons under the console.
to-steps = Adımları gör
end-input = Girişi bitir
start-again = Yeniden başlat
new-pair = Yeni çift
two-boxes = İki kutu

## Lists, such as the bands of Euclid's picture: "a, b and c" is
## list-more of a and (list-two of b and c).

list-two = { $first } ve { $second }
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
formula-gcd = EBOB({ $numbers })
# A pair as practice asks it and a result's table lists it, such as
# "GCD(1071, 462)": $first and $second are its numbers. English writes it as
# gcd writes its answers; write the name your schools give a pair's gcd.
pair-asked = EBOB({ $first }, { $second })
formula-lcm = EKOK({ $numbers })
# Between two numbers in a formula's brackets, and between two of a row's
# entries, such as "q = 2, r = 147": a comma and a space in English.
formula-separator = {", "}
# The pair of the least common multiple's line, "lcm(270,192) = |270 × 192|
# / 6 = ...", written as gcd writes its own "GCD(270,192)": $first, $second.
formula-pair = { $first },{ $second }

## The steps panel, before any answer.

steps-heading = Öklid algoritmasının adımları
# Until the first answer; and when a part of the panel did not load: $file and
# $status as above, $failure a fault of the page's own, as the browser words it.
steps-pair = Son cevabın adımları burada görünür.
    .data-status = Adımlar gösterilemiyor: { $file } dosyası yüklenmedi ({ $status }). Bir sonraki cevapta yeniden denenecek.
    .data-connection = Adımlar gösterilemiyor: { $file } dosyası yüklenmedi (bağlantı kurulamadı). Bir sonraki cevapta yeniden denenecek.
    .data-other = Adımlar gösterilemiyor: { $failure }. Bir sonraki cevapta yeniden denenecek.
copy-link = Bağlantıyı kopyala
print = Yazdır

## The footer, under the page, which comes just after the first prompt.

# <kbd>12,18</kbd> and <kbd>0,0</kbd> are typed as they are; a key's name in
# <kbd>, such as Enter, is as the language's keyboards label it.
typing = Aralarına virgül koyarak iki tam sayı yaz, örneğin <kbd>12,18</kbd>, sonra <kbd>Enter</kbd> tuşuna bas (telefonda klavyenin gönder tuşuna). <kbd>0,0</kbd> yazınca gcd sona erer. gcd bu sayfanın içinde çalışır: hiçbir yere bir şey gönderilmez.
# Each key's name in <kbd> is as the language's keyboards label it (German
# <kbd>Strg+U</kbd>, an arrow <kbd>↑</kbd> for Up); the keys themselves stay.
keys = <kbd>↑</kbd> ve <kbd>↓</kbd> önceki satırları geri getirir, <kbd>Ctrl+U</kbd> satırı siler, boş satırda <kbd>Ctrl+D</kbd> girişi bitirir, seçili metin yokken <kbd>Ctrl+C</kbd> gcd'yi durdurur. Bir cevabın adımlarını görmek için cevaba tıkla ya da <kbd>Alt+↑</kbd> ve <kbd>Alt+↓</kbd> tuşlarına bas; satırdayken <kbd>Tab</kbd> seni adımlara götürür.
# On a touch screen, in place of the keys above. "End input", "Start again" and
# "See the steps" are the buttons' words above.
taps = Girişi bitir düğmesi, yazılanı gcd'ye verir ve girişi bitirir; Yeniden başlat düğmesi, gcd'yi baştan çalıştırır. Bir cevabın adımlarını görmek için cevaba dokun ya da adımlara gitmek için Adımları gör düğmesine dokun.

## The app a browser installs from the page, and its name on a home screen.

app =
    .name = gcd: en büyük ortak bölen
    .description = Tam sayı çiftlerinin en büyük ortak böleni (EBOB), Öklid algoritmasıyla, tarayıcıda ve internetsiz.

## The word under the console while gcd waits with part of a pair read.
## gcd's prompt asks for two numbers; this says what it has of them so far.

# $stage is how far gcd has read the pair (keep the keys in brackets as they
# are). $text is what gcd has of the number it reads, as it was typed (a sign
# such as "-", or digits); $first the first number, once read. Ctrl-D and
# Enter are keys' names, as the language's keyboards label them. 12,18 is
# typed as it is.
waiting =
    { $stage ->
        [first-sign] gcd “{ $text }” işaretini aldı, ardından gelecek rakamları bekliyor.
        [first-digits] gcd ilk sayıdan şimdiye kadar şunu aldı: { $text }. Ctrl+D satırı gönderdi ama bitirmedi. Bu yüzden gcd başka rakam gelip gelmeyeceğini bekliyor: bir virgül ve ikinci sayıyı yaz, sonra Enter tuşuna bas.
        [after-first] gcd ilk sayıyı aldı: { $first }. Şimdi ardından virgül gelip gelmeyeceğini bekliyor.
        [after-comma] gcd ilk sayıyı ({ $first }) ve virgülü aldı; şimdi ikinci sayıyı bekliyor.
        [second-sign] gcd ilk sayıyı ({ $first }), virgülü ve “{ $text }” işaretini aldı; ardından gelecek rakamları bekliyor.
        [second-digits] gcd ilk sayıyı ({ $first }) ve virgülü aldı; ikinci sayıdan şimdiye kadar şunu aldı: { $text }. Ctrl+D satırı gönderdi ama bitirmedi. Bu yüzden gcd başka rakam gelip gelmeyeceğini bekliyor: satırı bitirmek için Enter tuşuna bas.
       *[blank] gcd boş satırları yeni bir istem yazmadan geçer: hâlâ iki sayı bekliyor, örneğin 12,18.
    }
# When gcd reports a point of its reading that the page does not know.
waiting-unworded = gcd daha fazla giriş bekliyor; okumasının bu noktası için bu sayfada bir açıklama yok.

## The end of a run of gcd, said in the transcript under gcd's last line.

# When gcd reports an end that the page does not know.
run-unworded = gcd, bu sayfanın açıklayamadığı bir şekilde sona erdi.
# The lines of a link that were never typed, as gcd ended first: $count how
# many; $from and $to the first and the last of them, and $last the line
# where gcd read 0,0 (lines of the link counted from 1); $line the first of
# them, quoted (or "an empty line"). 0,0 stays as it is.
run-untyped =
    { $count ->
        [one] Bağlantının { $from }. satırı ({ $line }) yazılmadı: gcd, 0,0 olarak okuduğu { $last }. satırda sona erdi.
       *[other] Bağlantının { $from }. satırından { $to }. satırına kadar olan satırlar ({ $line } ile başlayanlar) yazılmadı: gcd, 0,0 olarak okuduğu { $last }. satırda sona erdi.
    }
# The same, when gcd ended in a way the page has no words for.
run-untyped-before =
    { $count ->
        [one] Bağlantının { $from }. satırı ({ $line }) yazılmadı: gcd ondan önce sona erdi.
       *[other] Bağlantının { $from }. satırından { $to }. satırına kadar olan satırlar ({ $line } ile başlayanlar) yazılmadı: gcd onlardan önce sona erdi.
    }
# $status is gcd's exit status, a number, as a shell gives it (130: stopped
# with Ctrl-C, a key's name as the language's keyboards label it). Keep the
# numbers 0, 1, 2 as they are.
run-ended =
    { $status ->
        [0] gcd 0 çıkış koduyla sona erdi: okuduğu her çiftin iki sayısı da vardı.
        [1] gcd 1 çıkış koduyla sona erdi: girişi okunamadı ya da çıktısı yazılamadı.
        [2] gcd 2 çıkış koduyla sona erdi: bir çiftin bir sayısı eksikti ya da çok büyüktü.
        [130] gcd, Ctrl+C ile durduruldu.
       *[other] gcd { $status } çıkış koduyla sona erdi.
    }
# When gcd.wasm could not be fetched or started: $file and $status as under
# "loading" above; $failure the browser's own words for what went wrong.
run-failed-status = gcd çalıştırılamadı: { $file } dosyası yüklenmedi ({ $status }).
run-failed-connection = gcd çalıştırılamadı: { $file } dosyası yüklenmedi (bağlantı kurulamadı).
run-failed-other = gcd çalıştırılamadı: { $failure }.
# Enter is a key's name, as the language's keyboards label it; "Start again"
# the button's words.
run-again = Yeniden çalıştırmak için Enter tuşuna ya da Yeniden başlat düğmesine bas.

## A link that Copy link made, opened: what the transcript says, before gcd's
## prompt, of what it could not do.

share-link-damaged = Bağlantının satırları yazılmadı: bağlantı bozuk, bu yüzden hiçbir şey yazılmadı.
# $limit is the most characters a link holds, in gcd's digits.
share-link-long = Bağlantının satırları yazılmadı: bağlantı { $limit } karakterden uzun, bu yüzden hiçbir şey yazılmadı.
# $quoted is the link's text for the answer to choose, in the page's
# quotation marks. Answers are counted from 1.
share-answer-unread = Bağlantı cevap olarak { $quoted } gösteriyor, ama bu bir cevap numarası değil (cevaplar 1'den başlayarak sayılır). Bu yüzden son cevap gösteriliyor.
# After the link's lines: it names answer $asked, but they gave none.
share-answer-none = Bağlantı { $asked } numaralı cevabı gösteriyor, ama satırlarından hiç cevap çıkmadı.
# The same when they gave $count answers, fewer than $asked: the latest is
# shown. $count chooses the plural form; $count-digits is it in gcd's digits.
share-answer-missing =
    { $count ->
        [one] Bağlantı { $asked } numaralı cevabı gösteriyor, ama satırlarından yalnızca bir cevap çıktı; bu yüzden o cevap gösteriliyor.
       *[other] Bağlantı { $asked } numaralı cevabı gösteriyor, ama satırlarından yalnızca { $count-digits } cevap çıktı; bu yüzden son cevap gösteriliyor.
    }

## Two boxes: a box for each number of a pair, under gcd's line.

# A box's label; $which is "first" or "second".
pair-box =
    { $which ->
        [first] Birinci sayı
       *[second] İkinci sayı
    }
    .sign =
        { $which ->
            [first] +/−, birinci sayının işareti
           *[second] +/−, ikinci sayının işareti
        }
# The button that types the boxes' pair into gcd's line.
pair-ask = gcd'ye sor
# When a box is empty; "Ask gcd" is the button's words above.
pair-empty = Her kutuya bir sayı yaz, sonra gcd'ye sor düğmesine bas.

## Copy link's word, beside its button, before the link it made.

# $count of the run's lines are in the link, of $total-digits in all; $total
# is that count as a number, to choose a plural form by. $lines is "all" when
# every line is, "some" when only the first $count fit, and "none" when not
# even the first fits. The message ends in a space, before the link itself.
share-copied =
    { $lines ->
        [all]
            { $total ->
                [one] Bu çalıştırmanın satırını yazan bir bağlantı kopyalandı:{ " " }
               *[other] Bu çalıştırmanın { $total-digits } satırını yazan bir bağlantı kopyalandı:{ " " }
            }
        [none] Bu çalıştırmanın hiçbir satırını yazmayan bir bağlantı kopyalandı (ilk satırı bir bağlantıya sığmayacak kadar uzun):{ " " }
       *[some] Bu çalıştırmanın { $total-digits } satırından bir bağlantıya sığan ilk { $count } satırı yazan bir bağlantı kopyalandı:{ " " }
    }
# The same, where the browser keeps its clipboard to itself.
share-to-copy =
    { $lines ->
        [all]
            { $total ->
                [one] Bu çalıştırmanın satırını yazan bağlantı; buradan kopyala:{ " " }
               *[other] Bu çalıştırmanın { $total-digits } satırını yazan bağlantı; buradan kopyala:{ " " }
            }
        [none] Bu çalıştırmanın hiçbir satırını yazmayan bağlantı (ilk satırı bir bağlantıya sığmayacak kadar uzun); buradan kopyala:{ " " }
       *[some] Bu çalıştırmanın { $total-digits } satırından bir bağlantıya sığan ilk { $count } satırı yazan bağlantı; buradan kopyala:{ " " }
    }

## The steps panel's heading, over the steps of the answer it shows.

# $first, $second and $result are the numbers of gcd's answer line
# "GCD(a,b) = g", which stays as gcd wrote it. $place is "latest" for the
# run's latest answer, else "earlier": then it is answer $index of the
# transcript's $count answers.
panel-heading =
    { $place ->
        [latest] GCD({ $first },{ $second }) = { $result } cevabının adımları (son cevap):
       *[earlier] GCD({ $first },{ $second }) = { $result } cevabının adımları ({ $count } cevabın { $index }. cevabı):
    }
# The same while the learner works the answer out: without " = $result".
panel-heading-veiled =
    { $place ->
        [latest] GCD({ $first },{ $second }) için adımlar (son cevap):
       *[earlier] GCD({ $first },{ $second }) için adımlar ({ $count } cevabın { $index }. cevabı):
    }

## The notes on answers that came before the latest, over the panel's note
## on what gcd read. $count is a count of answers, which chooses the plural
## form; $count-digits is the same count written in gcd's digits.

# When more answers had notes than the panel shows at once.
panel-earlier-untold =
    { $count ->
        [one] Bunlardan önceki { $count-digits } cevabın daha notu var: notunu okumak için onu seç.
       *[other] Bunlardan önceki { $count-digits } cevabın daha notu var: notunu okumak için birini seç.
    }
# One earlier answer's note: $index its place in the transcript, counted
# from 1; $first and $second its pair, in gcd's "GCD(a,b)"; $note what the
# panel says of what gcd read.
panel-earlier-note = { $index }. cevap, GCD({ $first },{ $second }): { $note }
# Before the latest answer's own note, once earlier ones are shown.
panel-earlier-latest = Son cevap:
# Heard by a screen reader after the latest answer's note.
panel-earlier-heard =
    { $count ->
        [one] Bundan önceki bir cevabın da notu var; panel onu gösteriyor.
       *[other] Bundan önceki { $count-digits } cevabın da notu var; panel onları gösteriyor.
    }

## The panel's note on what gcd read for an answer whose pair was not typed
## the ordinary way (two integers and a comma), and why. A note is a few of
## these sentences, one after another.

# Said of a line with nothing on it, in place of the quoted line.
reading-empty-line = boş bir satır
# Lines one after another, in the order typed: $before is the lines before
# (quoted, or this same message), $line the next one (quoted).
reading-lines = { $before }, ardından { $line }
# A character of the input, as a note names it: $name says which (keep the
# keys in brackets as they are); $code is its code point in hexadecimal, such
# as 0007; $quoted the character quoted, for any other. The attribute .start
# is the same at the start of a sentence.
# Turkish: each is a whole noun phrase in the nominative; the sentences that
# take it keep it so (as a subject, after a colon, or as an indefinite object).
reading-character =
    { $name ->
        [blank] boşluk karakteri
        [tab] sekme (Tab) karakteri
        [line-end] satır sonu karakteri
        [vertical-tab] dikey sekme karakteri
        [form-feed] sayfa besleme karakteri
        [carriage-return] satır başı (CR) karakteri
        [comma] virgül
        [code] U+{ $code } karakteri
       *[other] { $quoted }
    }
    .start =
        { $name ->
            [blank] Boşluk karakteri
            [tab] Sekme (Tab) karakteri
            [line-end] Satır sonu karakteri
            [vertical-tab] Dikey sekme karakteri
            [form-feed] Sayfa besleme karakteri
            [carriage-return] Satır başı (CR) karakteri
            [comma] Virgül
            [code] U+{ $code } karakteri
           *[other] { $quoted }
        }

# Where the answer's pair came from, the note's first sentence. $lines, $read
# and $line are lines quoted, “as typed”, or reading-lines. $part says whether
# the pass read to the line's end (rest) or not (part).
reading-typed = Şunu yazdın: { $lines }.
reading-from-lines = Bu cevap şu satırlardan geliyor: { $read }. Başladığı satır: { $line }.
reading-from-line =
    { $part ->
        [rest] Bu cevap { $line } satırının geri kalanından geliyor: { $read }.
       *[part] Bu cevap { $line } satırının bir kısmından geliyor: { $read }.
    }
# A pair read the ordinary way, on a line where another was not.
reading-ordinary = gcd bu kısmı sıradan bir çift olarak okudu.

# What gcd did when it found no first number, or no second. With no number,
# gcd keeps a number of the pair before: $earlier is yes when there was one,
# no when there was none, and gcd kept the numbers it starts with. $first and
# $second are those numbers; $read the first number gcd read. $character is a
# character (reading-character), $sign a sign such as "-" quoted, $typed a
# number as typed, quoted. $ended is yes when the input ended there, no when
# gcd skipped $character.
reading-lookalike-no-number =
    { $character } bir rakama benziyor, ama gcd onu rakam olarak okumadı. Bu yüzden sayı bulamadı ve { $earlier ->
        [yes] önceki çiftin sayılarını korudu: { $first } ve { $second }
       *[no] önceki çift olmadığından başlangıç değerlerini korudu: { $first } ve { $second }
    }.
reading-no-number =
    { $character } bir sayı değil. Bu yüzden gcd sayı bulamadı ve { $earlier ->
        [yes] önceki çiftin sayılarını korudu: { $first } ve { $second }
       *[no] önceki çift olmadığından başlangıç değerlerini korudu: { $first } ve { $second }
    }.
reading-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] Ardından rakam gelmeyen { $sign } bir sayı değil. Bu yüzden gcd sayı bulamadı ve önceki çiftin sayılarını korudu: { $first } ve { $second }. { $sign } işaretini attı ve giriş sona erdi.
               *[no] Ardından rakam gelmeyen { $sign } bir sayı değil. Bu yüzden gcd sayı bulamadı ve önceki çiftin sayılarını korudu: { $first } ve { $second }. { $sign } işaretini attı ve ardından gelen karakteri atladı: { $character }.
            }
       *[no]
            { $ended ->
                [yes] Ardından rakam gelmeyen { $sign } bir sayı değil. Bu yüzden gcd sayı bulamadı ve önceki çift olmadığından başlangıç değerlerini korudu: { $first } ve { $second }. { $sign } işaretini attı ve giriş sona erdi.
               *[no] Ardından rakam gelmeyen { $sign } bir sayı değil. Bu yüzden gcd sayı bulamadı ve önceki çift olmadığından başlangıç değerlerini korudu: { $first } ve { $second }. { $sign } işaretini attı ve ardından gelen karakteri atladı: { $character }.
            }
    }
reading-no-comma-ended =
    Giriş { $typed } ile bitti, virgül gelmedi. Bu yüzden gcd birinci sayı olarak { $read } sayısını okudu ve { $earlier ->
        [yes] önceki çiftin ikinci sayısını korudu: { $second }
       *[no] önceki çift olmadığından ikinci sayı olarak başlangıç değerini korudu: { $second }
    }.
reading-no-comma =
    gcd, { $typed } sayısının hemen ardından virgül değil, { $character } buldu ve onu attı. Bu yüzden birinci sayı olarak { $read } sayısını okudu ve { $earlier ->
        [yes] önceki çiftin ikinci sayısını korudu: { $second }
       *[no] önceki çift olmadığından ikinci sayı olarak başlangıç değerini korudu: { $second }
    }.
# $over is what gcd passed over: a character (reading-character) or text quoted.
reading-no-comma-passed-over =
    gcd, { $typed } sayısından sonra önce şunun üzerinden geçti: { $over }. Sonra virgül değil, { $character } buldu ve onu attı. Bu yüzden birinci sayı olarak { $read } sayısını okudu ve { $earlier ->
        [yes] önceki çiftin ikinci sayısını korudu: { $second }
       *[no] önceki çift olmadığından ikinci sayı olarak başlangıç değerini korudu: { $second }
    }.
reading-comma-ended =
    Giriş virgülden sonra bitti. Bu yüzden gcd birinci sayı olarak { $read } sayısını okudu ve { $earlier ->
        [yes] önceki çiftin ikinci sayısını korudu: { $second }
       *[no] önceki çift olmadığından ikinci sayı olarak başlangıç değerini korudu: { $second }
    }.
reading-comma-no-number =
    Virgülden sonra bir sayı değil, { $character } geliyor. Bu yüzden gcd birinci sayı olarak { $read } sayısını okudu ve { $earlier ->
        [yes] önceki çiftin ikinci sayısını korudu: { $second }
       *[no] önceki çift olmadığından ikinci sayı olarak başlangıç değerini korudu: { $second }
    }.
reading-comma-sign-alone =
    { $earlier ->
        [yes]
            { $ended ->
                [yes] Virgülden sonra, ardından rakam gelmeyen { $sign } geliyor; bu bir sayı değil. Bu yüzden gcd birinci sayı olarak { $read } sayısını okudu ve önceki çiftin ikinci sayısını korudu: { $second }. { $sign } işaretini attı ve giriş sona erdi.
               *[no] Virgülden sonra, ardından rakam gelmeyen { $sign } geliyor; bu bir sayı değil. Bu yüzden gcd birinci sayı olarak { $read } sayısını okudu ve önceki çiftin ikinci sayısını korudu: { $second }. { $sign } işaretini attı ve ardından gelen karakteri atladı: { $character }.
            }
       *[no]
            { $ended ->
                [yes] Virgülden sonra, ardından rakam gelmeyen { $sign } geliyor; bu bir sayı değil. Bu yüzden gcd birinci sayı olarak { $read } sayısını okudu ve önceki çift olmadığından ikinci sayı olarak başlangıç değerini korudu: { $second }. { $sign } işaretini attı ve giriş sona erdi.
               *[no] Virgülden sonra, ardından rakam gelmeyen { $sign } geliyor; bu bir sayı değil. Bu yüzden gcd birinci sayı olarak { $read } sayısını okudu ve önceki çift olmadığından ikinci sayı olarak başlangıç değerini korudu: { $second }. { $sign } işaretini attı ve ardından gelen karakteri atladı: { $character }.
            }
    }
# After a pair, gcd skips one character; $typed is the pair's second number as
# typed, quoted, and $character the character skipped.
reading-comma-skipped = { $typed } sayısından sonraki virgül, gcd'nin bir çiftten sonra atladığı tek karakterdir. Bu yüzden virgülden sonra gelen, bir sonraki çifti başlatır.
reading-skipped = gcd okuduğu her çiftten sonra, ne olursa olsun bir karakter atlar: burada { $typed } sayısından sonraki { $character }.
# $character is quoted, a character such as the full-width "１".
reading-lookalike = { $character } bir rakama benziyor, ama gcd onu rakam olarak okumadı.
# $typed is a number as typed, quoted; $min and $max the ends of gcd's range,
# $used the number gcd used in its place.
reading-clamped = { $typed } sayısı { $min } ile { $max } arasında değil. Bu yüzden gcd onun yerine { $used } sayısını kullandı.
# $typed is a number as typed across two lines, quoted; $value the number gcd
# read. Ctrl-D is a key's name, as the language's keyboards label it.
reading-joined = Önceki satır Ctrl+D ile gönderildi; Ctrl+D satırı bitirmez. Bu yüzden gcd okumaya hiç durmadan sonraki satırda devam etti. gcd için { $typed } tek bir sayıdır: { $value }.
# $character is quoted; $bytes how many bytes of UTF-8 it is (2 to 4).
reading-bytes =
    { $bytes ->
       *[other] gcd için { $character } tek bir karakter değil, { $bytes } bayttır: yalnızca temel Latin harfleri (ç, ğ, ı, ö, ş, ü gibi harfler değil), rakamlar ve basit işaretler birer bayttır.
    }
# The sentence after it: $byte is which of the $bytes bytes gcd skipped, 1 to 4.
reading-byte-skipped =
    { $byte ->
        [1] gcd her seferinde bir bayt atlar; burada { $bytes } bayttan birincisini atladı.
        [2] gcd her seferinde bir bayt atlar; burada { $bytes } bayttan ikincisini atladı.
        [3] gcd her seferinde bir bayt atlar; burada { $bytes } bayttan üçüncüsünü atladı.
       *[4] gcd her seferinde bir bayt atlar; burada { $bytes } bayttan dördüncüsünü atladı.
    }
# A number typed otherwise than gcd writes it, such as "+007": $typed as
# typed, quoted, and $value the number.
reading-spelt = { $typed }, { $value } sayısıdır.
# The last sentence when the pair ended gcd: 0,0 is typed as it is.
reading-zeros-kept = Böylece gcd'nin elinde 0 ve 0 vardı; 0,0 gcd'yi bitirdiği için gcd sona erdi.
reading-zeros = İki sıfırdan oluşan bir çift gcd'yi bitirir.
# What gcd never read, when it ended: $text is that text, quoted.
reading-unread = gcd şunu hiç okumadı: { $text }.
# When gcd reports a way of reading that the page does not know.
reading-unworded = gcd bu cevabın sayılarını, bu sayfanın açıklayamadığı bir şekilde okudu.

## The offer, under a note, to type the line the learner probably meant.

# $line is that line, such as 1071,462, as it is typed; $quoted the same in
# the page's quotation marks.
panel-meant = gcd bir çifti, aralarında virgül olan iki sayı olarak okur. Belki şunu yazmak istedin: { $quoted }.
panel-meant-type = gcd'nin satırına { $line } yaz
# Under a note on a line of more than two numbers, the button that works out
# their chain in the section "More than two numbers": $gcd and $lcm are the
# formulas, such as "gcd(12, 18, 24)" and "lcm(12, 18, 24)".
chain-offer = { $gcd } ve { $lcm } değerlerini zincirleme hesapla

## Euclid's divisions, each drawn as "dividend = quotient × divisor + remainder".

# The multiplication sign between quotient and divisor, in the prime factors
# and the lcm, as the language's schools write it (a raised dot, ·, in some).
panel-times = ·
# The multiplication sign in Bézout's working, its table's rows, the inverses
# and a·x + b·y = c, such as 1071·(−3): English writes a raised dot there.
# Write the sign your schools write between two numbers, or a number and a
# letter, in such working.
panel-dot = ·
# The sign of an exact division in the lcm's line, |12 × 18| / 6 = 36:
# write your schools' sign, such as ÷ or :.
# Turkish: ÷, as MEB's books write a division and as Try it's sentences do.
panel-divided = ÷

## Euclid's divisions: the sentences under them. Each number is a variable,
## written as gcd writes it.

# $larger, $smaller: the pair's magnitudes, the larger first; $result: the
# answer; $first, $second: the pair as typed, with its signs.
euclid-signs = İşaretler cevabı değiştirmez. Bu yüzden işlemler sayıların mutlak değerleriyle yapılır: { $larger } ve { $smaller }.
euclid-zero = Her tam sayı 0'ı böler. Bu yüzden cevap, diğer sayının mutlak değeridir: { $result }.
euclid-one-division = İlk bölmede kalan 0: { $smaller } sayısı { $larger } sayısını tam böler. Bu yüzden cevap { $result }.
euclid-last-remainder = Kalan 0 olunca bölmeler biter. Cevap, sıfırdan farklı son kalandır: { $result }.
euclid-coprime-remainder = { $first } ve { $second } aralarında asaldır: sıfırdan farklı son kalan 1'dir, yani 1'den başka ortak bölenleri yoktur.
euclid-coprime-divisor = { $first } ve { $second } aralarında asaldır: en büyük ortak bölenleri 1'dir, yani 1'den başka ortak bölenleri yoktur.
# For a pair typed smaller first.
euclid-larger-first = Küçük sayıyı büyük sayıya bölünce bölüm 0 olur ({ $smaller } = 0 · { $larger } + { $smaller }) ve çift yalnızca yer değiştirir. Bu yüzden büyük sayıyla, { $larger } ile başlamak bu adıma gerek bırakmaz.

## The sections of the working, below the divisions: their headings, and
## what each says.

section-why = Neden doğru sonuç verir ve kaç bölme sürer
# Why it works: $a = $q × $b + $r is the first division; $result the
# answer; $larger the magnitude other than 0.
why-zero = Her tam sayı 0'ı böler (0, her sayının 0 katıdır). Bu yüzden { $larger } ile 0'ın ortak bölenleri, { $larger } sayısının bölenleridir; bunların en büyüğü de { $larger } sayısının kendisidir.
why-down = { $a } ve { $b } sayılarının ikisini de bölen her sayı, { $a } − { $q } · { $b } = { $r } sayısını da böler: bir sayı ikisinin de içine tam sayı kez sığıyorsa, birinden diğeri çıkarılınca kalanın içine de tam sayı kez sığar.
why-back = Tersine: { $b } ve { $r } sayılarını bölen her sayı, { $q } · { $b } + { $r } = { $a } sayısını da böler.
why-same = Yani { $a } ve { $b } sayılarının ortak bölenleri, { $b } ve { $r } sayılarının ortak bölenleriyle tamamen aynıdır; en büyüğü de aynıdır. Sayılar her bölmede küçülür ama bu en büyük ortak bölen değişmez. Kalan 0 olunca son bölen, { $result }, hem kendisini hem 0'ı böler ve { $result } sayısını ondan büyük hiçbir sayı bölemez. Bu yüzden cevap odur.
# How long it takes: $divisions this answer's divisions; $most the most any
# pair in gcd's range needs, for $slowest and $next; $from the fewest
# divisions Lamé's bound holds for; $more divisions would need the $index-th
# Fibonacci number, $fibonacci, past $largest. A selector on
# NUMBER($index, type: "ordinal") has a variant for each of the language's
# ordinal forms, not its plural forms: keep the NUMBER( ... ) as it is.
lame-took =
    { $divisions ->
        [0] Bu cevap için hiç bölme gerekmedi. gcd'nin aralığındaki bir çift en fazla { $most } bölme gerektirir; bu, { $slowest } ve { $next } için olur (işaretleri ve sıraları ne olursa olsun). Bunlar ardışık Fibonacci sayılarıdır: her Fibonacci sayısı kendinden önceki iki sayının toplamıdır (1, 1, 2, 3, 5, 8, 13, …).
       *[other] Bu cevap için { $divisions } bölme gerekti. gcd'nin aralığındaki bir çift en fazla { $most } bölme gerektirir; bu, { $slowest } ve { $next } için olur (işaretleri ve sıraları ne olursa olsun). Bunlar ardışık Fibonacci sayılarıdır: her Fibonacci sayısı kendinden önceki iki sayının toplamıdır (1, 1, 2, 3, 5, 8, 13, …).
    }
# Turkish writes an ordinal as the number and a full stop (47.), so these
# need no selector: Turkish has one ordinal form.
lame-bound = Bu sayılarda sonuncusu dışında her bölüm 1'dir; yani sayılar olabildiğince yavaş küçülür. Lamé şunu gösterdi: n en az { $from } iken, n bölme gerektiren bir çiftin büyük sayısı en az (n + 2). Fibonacci sayısıdır. { $more } bölme için { $index }. Fibonacci sayısı olan { $fibonacci } gerekirdi; bu sayı, gcd'nin okuduğu en büyük mutlak değer olan { $largest } sayısından büyüktür.
# $divisions of this answer; $index: which Fibonacci number, an ordinal
# whose variants follow the language's rules for ordinals (English: 1st, 2nd,
# 3rd, 4th; one, two, few, other), $fibonacci its value; $larger the pair's
# larger number.
lame-this-pair = Bu cevabın { $divisions } bölmesi için büyük sayı en az { $index }. Fibonacci sayısı, yani { $fibonacci } olmalıdır: bu çiftin büyük sayısı { $larger }.
# Why one division is left out of the rule: $equal is "yes" where the pair's
# two magnitudes are the same, $larger, else "no".
lame-one-division =
    { $equal ->
        [yes] Tek bölme, iki sayı da { $larger } olduğu için yeter: her sayı kendisini tam böler. Bu, her büyüklükteki sayılarda, 1 ve 1'de bile olur; bu yüzden kural { $from } bölmeden başlar.
       *[no] Tek bölme, küçük sayı ({ $smaller }) büyük sayıyı ({ $larger }) tam böldüğü için yeter. Bu, her büyüklükteki sayılarda, 1 ve 1'de bile olur; bu yüzden kural { $from } bölmeden başlar.
    }
section-picture = Öklid'in şekli
# Euclid's picture: its caption. $width by $height: the rectangle, the larger
# magnitude first; $first, $second: the pair as typed, with its signs;
# $bands: the list of its bands, each as picture-band-first or picture-band,
# listed as the language lists; $reason: picture-no-area or
# picture-too-small; $result: the answer.
picture-nothing = Çizilecek bir şey yok: { $reason }.
picture-schematic = Ölçekli değil, şema olarak çizildi: { $reason }.
picture-no-area = kenarları { $width } ve { $height } olan dikdörtgenin alanı yok
picture-too-small = kenarı { $result } olan kareler, { $width } uzunluğundaki bir kenarın yanında görünmeyecek kadar küçük
picture-cut = Kenarları { $width } ve { $height } olan bir dikdörtgen karelere bölündü: { $bands }.
picture-cut-magnitudes = { $first } ve { $second } sayılarının mutlak değerlerinden, kenarları { $width } ve { $height } olan bir dikdörtgen karelere bölündü: { $bands }.
# The first band of the list, and a band of the schematic picture's label:
# $count squares of side $size.
# Turkish: "kenarı 5 olan", never "5 kenarlı" (which says five-sided).
picture-band-first =
    { $count ->
       *[other] kenarı { $size } olan { $count } kare
    }
# Each band after the first, in the list.
picture-band = kenarı { $size } olan { $count } kare
picture-square = Karenin kenarı, { $result }, en büyük ortak bölendir: bu kare, şekildeki her kenar boyunca tam sayıda sığar.
picture-smallest-square = En küçük karenin kenarı, { $result }, en büyük ortak bölendir: bu kare, şekildeki her kenar boyunca tam sayıda sığar.
section-bezout = Bézout özdeşliği
bezout-lead = Cevap, iki sayının tam sayı katlarının toplamı olarak:
# Bézout's identity worked back: $larger and $smaller the magnitudes; $one
# and $other the pair's magnitudes in the pair's order.
bezout-zero = Sayılardan biri 0 olunca geriye doğru çözülecek bölme yoktur: cevap { $larger }, yani { $larger } sayısının 1 katıdır. 0 ise herhangi bir sayıyla çarpılabilir; burada 0 ile.
bezout-equal = { $smaller } kendini böler, bu yüzden cevap { $smaller }: ikinci sayının 1 katı, birinci sayının 0 katı.
bezout-one-division = { $smaller } sayısı { $larger } sayısını böler, bu yüzden cevap { $smaller }: { $smaller } sayısının 1 katı, { $larger } sayısının 0 katı.
bezout-rows = Her satırda bir kalanın yerine, o kalanı veren bölme yazılır. Kalanı olan son bölmeden başlayıp geriye doğru, yalnızca { $one } ve { $other } kalana kadar devam edilir.
# A negative number of the pair, $number, is $minus·$magnitude, so its factor
# has the other sign: $product = $magnitude·$other. "-which": the pair's two
# numbers are equal, and $which says which: "first" or "second".
bezout-sign = { $number } = { $minus }·{ $magnitude } olduğundan çarpanının işareti terstir: { $product } = { $magnitude }·{ $other }.
bezout-sign-which =
    { $which ->
        [first] Birinci sayı { $number } = { $minus }·{ $magnitude } olduğundan çarpanının işareti terstir: { $product } = { $magnitude }·{ $other }.
       *[second] İkinci sayı { $number } = { $minus }·{ $magnitude } olduğundan çarpanının işareti terstir: { $product } = { $magnitude }·{ $other }.
    }
# The choice of how to work Bézout's identity out.
bezout-way-legend = Hesaplama yolu
bezout-back = Geriye doğru çözerek
bezout-table = Tabloyla (s ve t)
# The extended table's columns, r, q, s and t (the letters stay as the table
# heads them), then its sentences. $larger and $smaller: the magnitudes;
# $row the answer's row, as "6 = 5·270 + (−7)·192"; $result the answer; for
# a negative number of the pair, $number, $magnitude its magnitude, $minus
# "(−1)", $coefficient its factor.
table-r = kalanlar: ilk iki satırda { $larger } ve { $smaller } sayılarının kendileri var; aşağıdaki her satırda, iki üst satırdaki sayının hemen üst satırdaki sayıya bölümünden kalan var.
table-q = o bölmenin bölümü: iki üst satırdaki sayının içinde, hemen üst satırdaki sayıdan tam olarak kaç tane olduğu.
table-s = satırın kalanında { $larger } sayısının kaç kez alındığı: önce 1, sonra 0; sonra her s, iki üst satırdaki s eksi q çarpı hemen üst satırdaki s.
table-t = { $smaller } sayısının kaç kez alındığı; s gibi bulunur, ama 0 ve 1 ile başlar. Her satırda r = s·{ $larger } + t·{ $smaller }.
table-zero = Sayılardan biri 0 olunca bölme yoktur: ilk satır, { $row }, zaten cevaptır.
table-answer = Kalanı 0'dan farklı olan son satırda cevap ({ $result }) ve onun s ve t değerleri var: { $row }.
table-sign = Tablo, { $number } sayısının mutlak değeri olan { $magnitude } ile çalışır. { $number } = { $minus }·{ $magnitude } olduğundan, çarpanı tablodakinin ters işaretlisidir: { $coefficient }.
# The name a screen reader gives the extended table's box.
table-name = Genişletilmiş Öklid tablosu
section-inverses = Modüler tersler
# The inverses, for a relatively prime pair $first, $second. For one number:
# $number as written, $factor the same as a factor ("(−7)"), $modulus the
# modulus, $reduced the number reduced modulo it; $product the number times
# Bézout's factor, as "7·4"; $inverse the inverse, $step how it comes from
# Bézout's factor, $top the modulus less 1. x and y are the unknowns.
inverse-exists = { $first } ve { $second } aralarında asal olduğundan, her birinin, diğerinin mutlak değerine göre (mod) bir tersi vardır: onunla çarpılınca, o mutlak değerin bir katından 1 fazlasını veren bir sayı.
inverse-mod-0 = Mod 0'a göre ≡ eşit demektir. Bu yüzden ters, { $factor }·x = 1 olan x tam sayısıdır: { $number } sayısının kendisi.
inverse-mod-1 = Mod 1'e göre her tam sayı ≡ 0'dır, 1 de. Bu yüzden 0 … m−1 aralığında yalnızca 0 var ve { $factor }·0 = 0 ≡ 1 (mod 1).
inverse-reduced = { $number } ≡ { $reduced } (mod { $modulus }), bu yüzden ikisinin tersi aynıdır.
inverse-found = Bézout özdeşliği şunu verir: { $product }; bu, { $modulus } sayısının bir katından 1 fazladır.
inverse-found-moved = Bézout özdeşliği şunu verir: { $product }; bu, { $modulus } sayısının bir katından 1 fazladır. { $inverse } = { $step } de (mod { $modulus }) bir terstir ve 0 … { $top } aralığındadır.
# Each inverse as an equation modulo $modulus: $formula is such as "7⁻¹ ≡ 15",
# or "≡ 1" at the end of Try it's row to fill in, "7·[ ] ≡ 1 (mod 26)".
inverse-modulo = { $formula } (mod { $modulus })
# Under each inverse: $check is the product that shows it, such as
# "7·15 = 105 = 4·26 + 1".
inverse-check = Sağlama: { $check }.
inverse-top = { $modulus }, −2147483648 sayısının mutlak değeridir: 2³¹, yani gcd'nin okuduğu en büyük sayıdan 1 fazla. Burada o da her modül gibi bir modüldür.
# No inverse: $divisor, the pair's greatest common divisor, is not 1. $a and
# $b the pair as factors; $first and $second their magnitudes; $factor the
# number other than 0.
inverse-none-zero = İkisinin de diğerine göre tersi yok: mod 0'a göre ≡ eşit demektir ve { $factor }·x hiçbir zaman 1 olmaz. Modül { $divisor } olunca ise 0·x her zaman 0'dır; { $divisor } sayısının bir katından hiçbir zaman 1 fazla olmaz.
inverse-none = İkisinin de diğerine göre tersi yok: { $a }·x + { $b }·y her zaman, en büyük ortak bölenleri olan { $divisor } sayısının bir katıdır. Bu yüzden { $a }·x hiçbir zaman { $second } sayısının bir katından 1 fazla olmaz; { $b }·y de { $first } sayısının bir katından 1 fazla olmaz.
# Why what is typed into a field of the page that takes a whole number (c
# below, the chain's numbers, every field of Try it) is not read as one.
# $quoted is what was typed, in the page's quotation marks.
whole-number-space = { $quoted } içinde, rakamların arasında boşluk var: bir tam sayının rakamları bitişik yazılır.
whole-number-point = { $quoted } içinde nokta var: bir tam sayı yalnızca rakamlarla yazılır.
whole-number-not = { $quoted }, rakamlarla yazılmış bir tam sayı değil.
# a, b, x, y and c are the equation's letters, as the section writes them.
section-equation = a·x + b·y = c denkleminin çözümü
# The field for c: its +/− button's name ($sign is "+/−"), and what it takes.
equation-c-sign = { $sign }, c'nin işareti
equation-c-bound = En çok { $digits } basamaklı bir tam sayı.
# What the section says of what is typed for c. $problem is the sentence on
# why it is not a whole number (a whole-number- message).
equation-c-bad = { $problem } c için rakam yaz; c negatifse başına eksi işareti koy, örneğin 12 ya da −30.
# $digits is the most digits c may have, $typed how many it has; both are
# counts, which may choose a plural form.
equation-c-long = c en çok { $digits } basamaklı olabilir; bu sayı { $typed } basamaklı ve çözümleri okunamayacak kadar uzun olurdu.
# No solution: $equation is the equation with the c typed, such as
# "12·x + 18·y = 5"; $termA and $termB its two terms, such as "12·x";
# $divisor the pair's greatest common divisor; $c the c typed.
equation-none = { $equation } denkleminin tam sayılarda çözümü yok: { $termA } ve { $termB } terimlerinin ikisi de { $divisor } sayısının katıdır, toplamları da öyle; ama { $c } değil.
# Solutions: $x and $y are Bézout's factors, $times is $c divided by
# $divisor; $cancel the steps that cancel, such as "12·3 + 18·(−2)"; k is
# the letter of the solutions' lines.
equation-one = { $divisor } sayısı { $c } sayısını böler. Bu yüzden Bézout'nun x = { $x } ve y = { $y } değerleri, her biri { $c } ÷ { $divisor } = { $times } kez alınınca bir çözüm verir.
equation-every = Her k tam sayısı için tüm çözümler: x ve y, birbirini götüren artışlarla değişir ({ $cancel } = 0); başka hiçbir artış bunu sağlamaz.
section-lcm = En küçük ortak kat (EKOK)
section-primes = Asal çarpanlarla
section-chain = İkiden fazla sayı
# The least common multiple. $other: the pair's number other than 0;
# $product: |a × b| as the section writes it; $first, $second: the pair;
# $divisor: their greatest common divisor.
lcm-zero = 0'ın tek katı 0'dır. Bu yüzden 0, 0 ile { $other } sayısının tek ortak katıdır, en küçüğü de odur.
lcm-why = { $product }, { $first } ve { $second } sayılarının bir ortak katıdır; bunu en büyük ortak bölenleri olan { $divisor } sayısına bölünce en küçük ortak kat bulunur.
# By prime factors: each number's line, then the sentences. $number: a
# magnitude; $first, $second: the two magnitudes; $result: the answer; $line:
# the product of the shared primes, as "3 × 7 = 21".
primes-zero = 0 asal çarpanlarına ayrılamaz: her sayı 0'ı böler
primes-one = 1'in asal çarpanı yoktur: boş çarpım 1'dir
primes-prime = { $number } asaldır
primes-signs = İşaretler cevabı değiştirmez. Bu yüzden sayıların mutlak değerleri asal çarpanlarına ayrılır: { $first } ve { $second }.
primes-with-zero = Her sayı 0'ı böldüğü için cevap diğer sayının mutlak değeridir: { $result }.
primes-none-shared = { $first } ve { $second } sayılarının ortak asal çarpanı yok. Bu yüzden cevap boş çarpım, yani 1.
primes-shared = Ortak asal çarpanlar, iki sayıdaki üslerinden küçük olanıyla alınıp çarpılınca cevap bulunur: { $line }.
# More than two numbers: the chain of the gcd and of the lcm. $example is
# the chain of three numbers, such as "gcd(12, 18, 24) = gcd(gcd(12, 18), 24)".
chain-lead = { $example }. EKOK için de aynısı geçerlidir: her çift gcd'nin satırına yazılır ve gcd onu cevaplar.
# The field's label (it ends in a space, before the field), its button, and
# what it takes: $most numbers at most, each from $min to $max.
chain-numbers = Sayılar:{ " " }
chain-go = Hesapla
chain-bound = Aralarında virgül olan iki ile { $most } arası tam sayı; her biri { $min } ile { $max } arasında.
# What is typed that is not a chain: $quoted is the number as typed, quoted;
# 0,0 stays as it is.
chain-beyond = { $quoted }, gcd'nin aldığı { $min } ile { $max } arasındaki sayıların dışında; bu yüzden gcd'ye sorulamaz.
chain-too-few = Aralarına virgül koyarak iki ya da daha fazla sayı yaz.
chain-too-many = En çok { $most } sayı yaz.
chain-all-zero = Buradaki her sayı 0 ve her tam sayı 0'ı böler; bu yüzden en büyük ortak bölen yok (ayrıca 0,0 gcd'yi bitirir).
# While gcd answers, and once it has: $gcd and $lcm are the results as
# formulas, such as "gcd(12, 18, 24) = 6".
chain-working = gcd zincirdeki çiftleri cevaplıyor.
chain-summary = { $gcd } ve { $lcm }.
# Each gcd of the chain, $pair, such as "gcd(12, 18)", with its result,
# $result. $how says how the page had it: "asked" typed as the pair, "signed"
# typed with 2147483648, $number, as −2147483648, "again" asked before, "page"
# past gcd's range, $number the number past it, worked out by the page, or
# "zeros" for 0 and 0, never typed. $typed is the line the page typed and
# $line the line gcd printed, both quoted; 0,0 stays as it is.
chain-gcd =
    { $how ->
        [asked] { $pair } = { $result }: sayfa gcd'nin satırına { $typed } yazdı, gcd de { $line } yazdı.
        [signed] { $pair } = { $result }: { $number }, gcd'nin aldığı en büyük sayıdan 1 fazla. Bu yüzden sayfa { $typed } yazdı; çünkü −2147483648 sayısının mutlak değeri aynıdır ve işaretler EBOB'u değiştirmez. gcd { $line } yazdı.
        [again] { $pair } = { $result }: gcd bunu yukarıda { $line } olarak yazdı.
        [page] { $pair } = { $result }: { $number }, gcd'nin aldığı 32 bitlik sayıların dışında. Bu yüzden sayfa bunu aynı bölmelerle kendisi hesapladı.
       *[zeros] { $pair }: sayfa 0,0 yazmadı, çünkü 0,0 gcd'yi bitirir. Her sayı 0'ı böler, bu yüzden zincir 0 ile devam eder.
    }
# An lcm of the chain with a 0: $pair is such as "lcm(0, 12)".
chain-lcm-zero = { $pair } = 0: 0'ın tek katı 0'dır.
chain-by-page = EKOK için gereken ve gcd'nin 32 bitini aşan EBOB'ları sayfa kendisi hesapladı; diğer bütün çiftleri gcd cevapladı.
# Where the chain stops: $typed is the line the page typed, $line gcd's
# answer to another pair, both quoted.
chain-no-answer = gcd, { $typed } satırına cevap vermedi; bu yüzden zincir orada durdu. Nedeni gcd'nin çıktısında yazıyor. gcd çalışınca yeniden hesapla.
chain-other-answer = gcd'nin sonraki cevabı { $line } oldu; bu, { $typed } satırının cevabı değil, çünkü gcd'nin elinde zaten bir çiftin bir kısmı vardı. Bu yüzden zincir orada durdu. O çifti gcd'nin satırında tamamla, sonra yeniden hesapla.

## The button beside Step by step and Try it that sets the panel in a larger type.

# Its title is its key, shown where a pointer rests on the button: a key's
# name, as the language's keyboards label it (German Alt+L).
large-type = Büyük yazı
    .title = Alt+L

## Practice: the tally of pairs worked out on this device.

tally-none = Bu cihazda henüz çözülmüş çift yok.
# $alone of the $worked-digits pairs worked out were without help (no step
# shown, no hint); $worked, the same count as a number, chooses the plural form.
tally =
    { $worked ->
       *[other] Bu cihazda yardımsız çözülen: { $worked-digits } çiftten { $alone } tanesi.
    }

## The panel's two modes, whose buttons come under an answer's working.

# Walks through the working a step at a time, for a class at a projector.
modes-walk = Adım adım
# Lets a learner work out the answer's parts and checks each.
modes-try = Kendin dene

## Step by step: the walk through an answer's working, in the steps panel.
## Its bar of buttons, then one sentence a step, read aloud by screen readers.
## Numbers are gcd's own digits; a number written "−12" or "(−12)" comes with
## its true minus sign and parentheses as the panel writes it. The signs ×, ·
## and − may be those the language's schools write.

# The name a screen reader gives the walk's bar of buttons.
walk-bar =
    .aria-label = Adım adım
walk-back = ← Önceki
    .aria-label = Önceki adım
walk-next = Sonraki →
    .aria-label = Sonraki adım
walk-leave = Çık
    .aria-label = Adım adım gösterimden çık
# $step is the step shown, $steps how many the walk has.
walk-count = Adım { $step } / { $steps }
# A division that leaves a remainder, drawn as squares cut from a rectangle:
# the $dividend by $divisor rectangle holds $quotient squares of side $divisor
# and leaves a strip $remainder wide. $index is the division's number, $count
# how many there are; $squares the quotient, to choose the plural form.
walk-division =
    { $squares ->
       *[other] { $count } bölmenin { $index }. bölmesi: { $dividend } = { $quotient } · { $divisor } + { $remainder }. Kenarı { $divisor } olan { $quotient } kare sığar ve genişliği { $remainder } olan bir şerit kalır.
    }
# The same where the extended table is walked, with that division's row of the
# table: $sBefore and $tBefore are the s and t two rows up, $sAbove and $tAbove
# (in parentheses if negative) those of the row above, $s and $t the row's
# own, and $sum the remainder as s·larger + t·smaller, such as "1·270 + (−1)·192".
walk-division-table =
    { $squares ->
       *[other] { $count } bölmenin { $index }. bölmesi: { $dividend } = { $quotient } · { $divisor } + { $remainder }. Kenarı { $divisor } olan { $quotient } kare sığar ve genişliği { $remainder } olan bir şerit kalır. Tabloda s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } ve t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }; yani { $remainder } = { $sum }.
    }
# The last division, which leaves no remainder: its squares fill what is left
# of the rectangle, and its divisor is the gcd. Variables as in walk-division.
walk-division-last =
    { $squares ->
       *[other] { $count } bölmenin { $index }. bölmesi: { $dividend } = { $quotient } · { $divisor } + { $remainder }. Kenarı { $divisor } olan { $quotient } kare, kalan yeri tam doldurur. Bu yüzden son bölen, { $divisor }, cevaptır.
    }
# The same where the extended table is walked; variables as in walk-division-table.
walk-division-last-table =
    { $squares ->
       *[other] { $count } bölmenin { $index }. bölmesi: { $dividend } = { $quotient } · { $divisor } + { $remainder }. Kenarı { $divisor } olan { $quotient } kare, kalan yeri tam doldurur. Bu yüzden son bölen, { $divisor }, cevaptır. Tabloda s = { $sBefore } − { $quotient }·{ $sAbove } = { $s } ve t = { $tBefore } − { $quotient }·{ $tAbove } = { $t }; yani { $remainder } = { $sum }.
    }
# The rows of working back from the gcd to Bézout's identity. $row is the
# row's number, $rows how many there are; $gcd the gcd and $sum what it equals,
# such as "6 = 1·78 + (−2)·36".
# With only one division, which leaves no remainder.
walk-back-only = Geriye doğru, { $rows } satırın { $row }. satırı: { $dividend } = { $quotient } · { $divisor } + 0 bölmesinde kalan yok, bu yüzden { $gcd } = { $sum }.
# The first row: division number $division, its remainder written as what is
# left of the dividend.
walk-back-first = Geriye doğru, { $rows } satırın { $row }. satırı: { $division }. bölmede, { $dividend } = { $quotient } · { $divisor } + { $remainder } eşitliğinde kalan yalnız bırakılır: { $gcd } = { $sum }.
# Each later row: the remainder $remainder of division number $division is
# replaced by what it equals. $place is "last" on the last row, where only the
# pair's two numbers are left in the sum, else "before".
walk-back-put =
    { $place ->
        [last] Geriye doğru, { $rows } satırın { $row }. satırı: { $division }. bölmeden gelen { $dividend } − { $quotient }·{ $divisor } ifadesi, { $remainder } yerine yazılır: { $gcd } = { $sum }. Artık yalnızca iki sayı kaldı.
       *[before] Geriye doğru, { $rows } satırın { $row }. satırı: { $division }. bölmeden gelen { $dividend } − { $quotient }·{ $divisor } ifadesi, { $remainder } yerine yazılır: { $gcd } = { $sum }.
    }
# The walk's last step. $gcd is the answer gcd printed; $identity Bézout's
# identity in the pair's own order and signs, such as "12·(−1) + 18·1 = 6".
walk-answer = Yani cevap, gcd'nin yazdığı gibi { $gcd }. Çiftin kendi sırası ve işaretleriyle: { $identity }.
# The last step when a number of the pair is 0, when there is no division.
walk-answer-zero = Sayılardan biri 0 olunca bölme yoktur: her tam sayı 0'ı böler, bu yüzden cevap { $gcd } ve { $identity }.

## Try it, in the steps panel: the learner works out a part of the answer,
## a question at a time, and each entry is checked.

# The name a screen reader gives Try it's area.
try-area =
    .aria-label = Kendin dene
# The heading over the choice of the part of the answer to try.
try-legend = Ne denemek istersin?
# The buttons under a question: Check the entries, show the step, and, for a
# question that may have no solution, say that it has none.
try-check = Kontrol et
try-show = Bu adımı göster
try-none = Çözüm yok
# Once the divisions are done: go on to the working back, or end the try.
try-choose = Bölmeler bitti. Bézout özdeşliğine ulaşmak için bölmeleri geriye doğru çöz ya da burada bitir.
try-go-on = Geriye doğru Bézout özdeşliğine git
try-finish = Bitir
# Under the try: start the same part afresh, or leave Try it.
try-again = Yeniden dene
try-leave = Çık
    .aria-label = Kendin dene bölümünden çık
# The heading over the steps done so far: $whose is "shown" where Try it
# showed every one of them, else "yours".
try-working-title =
    { $whose ->
        [shown] Gösterilen çözüm
       *[yours] Senin çözümün
    }
# A step in that list, $step, as the learner wrote it or as shown, such as
# "1071 = 2 × 462 + 147"; $tries is how many wrong tries came before it.
try-done-shown = { $step } (gösterildi)
try-done-after =
    { $tries ->
       *[other] { $step } ({ $tries } yanlış denemeden sonra)
    }
# At the end of a try; $whose as in try-working-title.
try-done =
    { $whose ->
        [shown] Bitti: çözüm, gcd'nin yazdığı cevabın yanında.
       *[yours] Bitti: senin çözümün, gcd'nin yazdığı cevabın yanında.
    }
# Beside it, gcd's answer as gcd printed it, $answer, such as "GCD(12,18) = 6".
try-printed = gcd'nin yazdığı: <code>{ $answer }</code>
# The button beside a field that turns its sign, as the number pads of some
# phones have no minus key.
try-sign = +/−

## Try it: the fields of each question, as screen readers name them. Each
## field's .sign is the name of the +/− button beside it, which begins with
## what the button shows; its .enter is said when the field is left empty.

# A division's quotient and remainder: $division is the division's number.
try-field-quotient = { $division }. bölmenin bölümü
    .enter = Bölümü yaz.
try-field-remainder = { $division }. bölmenin kalanı
    .enter = Kalanı yaz.
# A factor of a row of the working back, "$gcd = [ ]·a + [ ]·b": $number is
# the number it multiplies, $row the row's number. $place is "first" or
# "second" where the row's two numbers are the same, else "only".
try-field-factor =
    { $place ->
        [first] geriye doğru { $row }. satırda { $number } sayısının birinci çarpanı
        [second] geriye doğru { $row }. satırda { $number } sayısının ikinci çarpanı
       *[only] geriye doğru { $row }. satırda { $number } sayısının çarpanı
    }
    .sign =
        { $place ->
            [first] +/−, geriye doğru { $row }. satırda { $number } sayısının birinci çarpanının işareti
            [second] +/−, geriye doğru { $row }. satırda { $number } sayısının ikinci çarpanının işareti
           *[only] +/−, geriye doğru { $row }. satırda { $number } sayısının çarpanının işareti
        }
    .enter = { $number } sayısının çarpanını yaz.
# A row of the extended table: $column is the column's letter, q, r, s or t,
# as the table shows it; $row the row's number in the table.
try-field-table = { $row }. satırdaki { $column }
    .sign = +/−, { $row }. satırdaki { $column } değerinin işareti
    .enter = { $column } değerini yaz.
# An unknown of a·x + b·y = c: $unknown is its letter, x or y, as the
# equation shows it; $equation the equation, such as "12·x + 18·y = 12".
try-field-unknown = { $equation } denklemindeki { $unknown }
    .sign = +/−, { $equation } denklemindeki { $unknown } değerinin işareti
    .enter = { $unknown } değerini yaz.
# The step by which $unknown, x or y, goes from one solution to the next.
# Turkish: "artış" (the amount added), said the same in try-every-*.
try-field-step = her çözümde { $unknown } değerinin artışı
    .sign = +/−, her çözümde { $unknown } değerinin artışının işareti
    .enter = { $unknown } değerinin artışını yaz.
# The inverse of $number modulo $modulus.
try-field-inverse = { $number } sayısının (mod { $modulus }) tersi
    .enter = { $number } sayısının (mod { $modulus }) tersini yaz.
# A rung of a prime factor ladder: $number is written as a prime times
# another whole number. $rung is the rung's number, $ladder the ladder's.
try-field-prime = { $ladder }. merdivenin { $rung }. basamağında { $number } sayısının asal çarpanı
    .enter = { $number } sayısının asal çarpanını yaz.
try-field-other = { $ladder }. merdivenin { $rung }. basamağında { $number } sayısının diğer çarpanı
    .enter = { $number } sayısının diğer çarpanını yaz.
# The gcd and the lcm of the magnitudes $a and $b, from their ladders.
try-field-gcd = { $a } ve { $b } sayılarının en büyük ortak böleni
    .enter = En büyük ortak böleni yaz.
try-field-lcm = { $a } ve { $b } sayılarının en küçük ortak katı
    .enter = En küçük ortak katı yaz.

## Try it: the parts of an answer a learner may choose to try.

try-part-divisions = Bölmeler
try-part-table = Tablo
try-part-inverse = Modüler tersler
# The letters are those of the equation the part shows.
try-part-equation = a·x + b·y = c
try-part-primes = Asal çarpanlar ve EKOK
# What Show this step says: $step is the step written out, such as
# "462 = 3 × 147 + 21".
try-step-shown = Adım: { $step }.

## Try it on the divisions: each division of Euclid's method, then, should
## the learner go on, each row of the working back to Bézout's identity.
## $dividend, $divisor and $index (the division's number) are the division's.

# $which is "first" for the first division, of the pair's two numbers, else
# "later", of the divisor and the remainder of the division before.
try-division-ask =
    { $which ->
        [first] { $index }. bölme: büyük sayıyı ({ $dividend }) küçük sayıya ({ $divisor }) böl.
       *[later] { $index }. bölme: { $dividend } sayısını { $divisor } sayısına böl.
    }
# $division is the division as the learner wrote it, such as "1071 = 2 × 462 + 147".
try-division-right = Doğru: { $division }.
# The same for the division that leaves 0, the last.
try-division-right-last = Doğru: { $division }. Kalan 0 olduğu için bölmeler biter: son bölen, { $divisor }, cevaptır.
# Two hints, the first after two wrong tries: where to look, then the rule.
# $which as in try-division-ask.
try-division-hint-where =
    { $which ->
        [first] İpucu: büyük sayıyı ({ $dividend }) küçük sayıya ({ $divisor }) böl. Bölüm, { $dividend } sayısının içinde tam olarak kaç tane { $divisor } olduğudur.
       *[later] İpucu: { $dividend } sayısını (önceki bölen) { $divisor } sayısına (önceki kalan) böl. Bölüm, { $dividend } sayısının içinde tam olarak kaç tane { $divisor } olduğudur.
    }
try-division-hint-rule = İpucu: bölüm, { $divisor } ile çarpımı { $dividend } sayısını geçmeyen en büyük tam sayıdır. Kalan ise { $dividend } sayısından bu çarpım çıkınca kalan sayıdır: en az 0 ve { $divisor } sayısından küçük.
# The working back, a row at a time, from the gcd, $gcd, to Bézout's
# identity: "$gcd = [ ]·$a + [ ]·$b". $division is a division written out,
# such as "1071 = 2 × 462 + 147", and $step its number.
# With only one division, which leaves no remainder.
try-back-ask-only = Geriye doğru: { $gcd } sayısını, { $a } ve { $b } sayılarının tam sayı katlarının toplamı olarak yaz.
# The first row: that division turned round.
try-back-ask-first = Geriye doğru, 1. satır: { $division } eşitliğinde kalanı yalnız bırakarak { $gcd } sayısını yaz.
# A later row, $row: $put, such as "1071 − 2·462", is put in for $remainder.
try-back-ask-put = Geriye doğru, { $row }. satır: { $remainder } yerine { $put } yaz.
# $written is the row as the learner wrote it, such as "21 = 8·462 − 25·147".
try-back-right = Doğru: { $written }.
# $sum is the learner's factors put in, such as "(−3)·1071 + 8·462", and
# $made what it makes.
try-back-wrong = { $sum } = { $made }; { $gcd } değil.
# The hints, first where to look, then the rule, for each kind of row above.
try-back-hint-only-where = İpucu: { $division } bölmesinde kalan yok. Bu yüzden cevap ({ $gcd }), iki sayıdan biridir.
try-back-hint-only-rule = İpucu: { $gcd }, { $gcd } sayısının 1 katıdır; diğer sayı 0 kez alınabilir.
try-back-hint-first-where = İpucu: { $gcd }, { $step }. bölmenin kalanıdır: { $division }.
try-back-hint-first-rule = İpucu: bir bölmede kalanı yalnız bırakınca kalan, bölünenin 1 katı eksi bölüm çarpı bölen olur. Bunu iki sayının her birinin bir çarpanıyla yaz.
# $remainder is the remainder of division $step; $dividend and $divisor its
# dividend and divisor.
try-back-hint-put-where = İpucu: üstteki satırda bulunan { $remainder }, { $step }. bölmenin kalanıdır: { $division }.
try-back-hint-put-rule = İpucu: o bölmede kalanı yalnız bırakıp { $remainder } sayısını { $dividend } ve { $divisor } ile yaz. Bunu üstteki satırda { $remainder } yazan yere koy, sonra aynı sayıyı içeren terimleri bir araya topla.
# At the end of a try of the divisions, beside the answer gcd printed,
# $printed. With a 0 in the pair, $gcd is the answer.
try-divisions-closing-zero = Yapılacak bölme yok: her tam sayı 0'ı böler, bu yüzden cevap { $gcd }. gcd de şunu yazdı: { $printed }.
# The last divisor, $divisor: $whose is "yours" where the learner entered
# that division, "shown" where Try it showed it. Where it is gcd's answer:
try-divisions-closing-same =
    { $whose ->
        [shown] Son bölen, { $divisor }, gcd'nin yazdığı cevaptır.
       *[yours] Senin son bölenin, { $divisor }, gcd'nin yazdığı cevaptır.
    }
# Where it is not:
try-divisions-closing-other =
    { $whose ->
        [shown] Son bölen, { $divisor }, gcd'nin yazdığı { $printed } cevabı değil.
       *[yours] Senin son bölenin, { $divisor }, gcd'nin yazdığı { $printed } cevabı değil.
    }
# Where the try ended before its last division: $done of $count were done.
try-divisions-closing-some = { $count } bölmeden { $done } tanesi yapıldı; gcd şunu yazdı: { $printed }.
# Where the working back was done: $identity is its last row in the pair's
# own order and signs, such as "1071·(−3) + 462·7 = 21"; $whose as above.
try-divisions-closing-identity =
    { $whose ->
        [shown] Çiftin kendi sırası ve işaretleriyle son satır şunu verir: { $identity }.
       *[yours] Çiftin kendi sırası ve işaretleriyle senin son satırın şunu verir: { $identity }.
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
        [table] q ve r için: burada bölüm hiçbir zaman negatif olmaz. Bölüm, { $dividend } sayısının içinde tam olarak kaç tane { $divisor } olduğunu sayar.
       *[division] Burada bölüm hiçbir zaman negatif olmaz. Bölüm, { $dividend } sayısının içinde tam olarak kaç tane { $divisor } olduğunu sayar.
    }
try-division-negative-remainder =
    { $where ->
        [table] q ve r için: kalan hiçbir zaman negatif olmaz. Kalan, artan kısımdır: en az 0 ve { $divisor } sayısından küçük.
       *[division] Kalan hiçbir zaman negatif olmaz. Kalan, artan kısımdır: en az 0 ve { $divisor } sayısından küçük.
    }
try-division-too-much =
    { $where ->
        [table] q ve r için: { $quotient } · { $divisor } = { $product }; bu, { $dividend } sayısından büyük.
       *[division] { $quotient } · { $divisor } = { $product }; bu, { $dividend } sayısından büyük.
    }
try-division-not-dividend =
    { $where ->
        [table] q ve r için: { $quotient } · { $divisor } = { $product } ve { $product } + { $remainder } = { $made }; { $dividend } değil.
       *[division] { $quotient } · { $divisor } = { $product } ve { $product } + { $remainder } = { $made }; { $dividend } değil.
    }
# The remainder fits the quotient, which is then too small.
try-division-remainder-large =
    { $where ->
        [table] q ve r için: { $quotient } · { $divisor } = { $product } ve { $product } + { $remainder } = { $made }, ama kalan ({ $remainder }), { $divisor } sayısından küçük değil.
       *[division] { $quotient } · { $divisor } = { $product } ve { $product } + { $remainder } = { $made }, ama kalan ({ $remainder }), { $divisor } sayısından küçük değil.
    }

## Try it on the extended table: each row's q, r, s and t, worked from the two
## rows above. Entries are written as the learner sees them, such as
## "r = 1071, s = 1, t = 0"; the letters q, r, s, t are the table's columns.

# $row is the row's number in the table; $before and $above the entries of the
# rows two above and just above it.
try-table-ask = { $row }. satır: üstteki satırlarda önce { $before }, sonra { $above } var.
# A wrong s or t that still gives the row's r: $sum is s·a + t·b worked out,
# such as "(−21)·1071 + 49·462 = 147".
try-table-sum-too = Bu da r değerini verir: { $sum }. Ama bir satırın s ve t değerleri de, r gibi, üstündeki iki satırdan bulunur.
# A wrong s or t: $a and $b are the r of the two starting rows, $sum as above,
# $r the row's r.
try-table-every-row = Her satırda r = s·{ $a } + t·{ $b }. Burada { $sum }; { $r } değil.
# $entries are the row's four entries, such as "q = 2, r = 147, s = 1, t = −2".
try-table-right = Doğru: { $entries }.
# The same for the row whose remainder is 0, the table's last.
try-table-right-last = Doğru: { $entries }. Kalan 0 olduğu için tablo biter: cevap, s ve t değerleriyle birlikte üstteki satırda.
# The hints for a row, as for a division: its q and r divide $dividend, the
# r two rows above, by $divisor, the r of the row above.
try-table-hint-where = İpucu: { $dividend } sayısını { $divisor } sayısına böl. q, { $dividend } sayısının içinde tam olarak kaç tane { $divisor } olduğudur; s ve t de, r gibi, üstteki iki satırdan bulunur.
try-table-hint-rule = İpucu: q, { $divisor } ile çarpımı { $dividend } sayısını geçmeyen en büyük tam sayıdır; r ise { $dividend } sayısından bu çarpım çıkınca kalan sayıdır: en az 0 ve { $divisor } sayısından küçük. r, s ve t'nin her biri, iki üst satırdaki değer eksi q çarpı hemen üst satırdaki değerdir.
# At the end of a try of the table, beside the answer gcd printed, $printed.
# With a 0 in the pair: $row is the first row, such as "r = 12, s = 1, t = 0".
try-table-closing-zero = Sayılardan biri 0 olunca bölme yoktur: cevap ilk satırda, { $row }. gcd de şunu yazdı: { $printed }.
# The row that holds the answer: $r, $s and $t its entries, such as "r = 21";
# $whose is "yours" where the learner filled that row in, else "shown".
# Where its r is gcd's answer:
try-table-closing-same =
    { $whose ->
        [shown] Kalanı 0'dan farklı olan son satır: { $r }, { $s }, { $t }. Bu r, gcd'nin yazdığı cevaptır.
       *[yours] Senin tablonda kalanı 0'dan farklı olan son satır: { $r }, { $s }, { $t }. Bu r, gcd'nin yazdığı cevaptır.
    }
# Where it is not:
try-table-closing-other =
    { $whose ->
        [shown] Kalanı 0'dan farklı olan son satır: { $r }, { $s }, { $t }. Bu r, gcd'nin yazdığı { $printed } cevabı değil.
       *[yours] Senin tablonda kalanı 0'dan farklı olan son satır: { $r }, { $s }, { $t }. Bu r, gcd'nin yazdığı { $printed } cevabı değil.
    }
# $identity is Bézout's identity from it, such as "1071·(−3) + 462·7 = 21".
try-table-closing-identity = Çiftin kendi sırası ve işaretleriyle: { $identity }.

## Try it on the modular inverses, for a relatively prime pair: the learner
## finds each number's inverse modulo the other's magnitude. $number is the
## number (written "−7" if negative), $factor the same as a factor ("(−7)"),
## $modulus the modulus and $top the modulus less 1. $product is the learner's
## x put in, written out, such as "7·15 = 105 = 4·26 + 1". The letter x is the
## unknown, as in the equation the learner sees.

# $index is the inverse's number in Try it.
try-inverse-ask = { $index }. ters: { $factor }·x sayısı { $modulus } sayısının bir katından 1 fazla olacak şekilde, 0 ile { $top } arasında bir x bul.
# $left is what the product leaves over.
try-inverse-not-one = { $product }; kalan { $left }, 1 değil.
# $x is the learner's x, an inverse but not in 0 … $top.
try-inverse-out-of-range = { $product }; yani { $x } sayısı da bir ters, ama istenen ters 0 ile { $top } arasında.
try-inverse-right = Doğru: { $product }.
# Two hints, the first after two wrong tries: where to look, then the rule.
try-inverse-hint-where = İpucu: { $number } ve { $modulus } için Bézout özdeşliğine bak (geriye doğru çözerek ya da tabloyla).
try-inverse-hint-rule = İpucu: Bézout özdeşliği, { $factor }·x + { $modulus }·y = 1 olacak şekilde x ve y tam sayılarını verir; yani { $factor }·x, { $modulus } sayısının bir katından 1 fazladır. Bu x'i, { $modulus } ekleyerek ya da çıkararak 0 … { $top } aralığına getir.
# Once every inverse is found, beside the answer gcd printed, $gcd (always 1).
try-inverse-closing = gcd şunu yazdı: { $gcd }. İki sayı aralarında asal, bu yüzden her birinin diğerinin mutlak değerine göre bir tersi var.
# Then one line for each inverse: $whose is "shown" for one Try it showed,
# else "yours"; $x is the inverse.
try-inverse-closing-each =
    { $whose ->
        [shown] { $number } sayısının (mod { $modulus }) tersi { $x }, çünkü { $product }.
       *[yours] Senin bulduğun: { $number } sayısının (mod { $modulus }) tersi { $x }, çünkü { $product }.
    }

## Try it on a·x + b·y = c, for the pair a and b and a c of the learner's
## choosing. $sum is the left side, such as "1071·x + 462·y"; $a and $b the
## pair's numbers and $c the c ("−18" if negative); $put the learner's x and
## y put in, such as "1071·16 + 462·(−37)", and $made what that makes. The
## letters x, y and k are those of the equation the learner sees.

try-equation-ask = { $sum } = { $c } olacak şekilde x ve y tam sayılarını bul ya da çözüm olmadığını söyle.
# The step shown, or the learner's word, where there is no solution: a clause
# that follows "The step: " (try-step-shown), without its full stop.
try-equation-none = { $sum } = { $c } olacak şekilde x ve y tam sayıları yok: { $a } ve { $b } sayılarının en büyük ortak böleni { $c } sayısını bölmüyor
try-equation-right = Doğru: { $put } = { $c }.
try-equation-wrong = { $put } = { $made }; { $c } değil.
# Said to the learner who pressed There are none where there are solutions,
# and where there are none.
try-equation-there-are = Çözüm var: { $a } ve { $b } sayılarının en büyük ortak böleni { $c } sayısını böler.
try-equation-right-none = Doğru: çözüm yok. { $sum } ifadesinin her değeri, { $a } ve { $b } sayılarının en büyük ortak böleninin bir tam sayı katıdır; { $c } ise değildir.
try-equation-hint-where = İpucu: { $a } ve { $b } sayılarının en büyük ortak bölenine ve bu sayılar için Bézout özdeşliğine bak (geriye doğru çözerek ya da tabloyla).
try-equation-hint-rule = İpucu: { $sum } ifadesinin her değeri, { $a } ve { $b } sayılarının en büyük ortak böleninin bir tam sayı katıdır; Bézout özdeşliği onu 1 kez verir. Yani bu bölen { $c } sayısını bölüyorsa, Bézout'nun x ve y değerleri o kadar kez alınınca bir çözüm olur; bölmüyorsa çözüm yoktur.
# Then every solution, from the learner's own, $x and $y. $put here is the
# learner's steps put in.
try-every-ask = Tüm çözümler: x = { $x } ve y = { $y } çözümünden başlayarak, x ve y için birer artış yaz. Her k tam sayısı için bu artışlar diğer bütün çözümlere götürmeli, başka hiçbir çifte götürmemeli.
try-every-not-zero = { $put } = { $made }; 0 değil: her artış toplamı { $made } kadar değiştirirdi.
try-every-zero-steps = { $put } = { $made }, ama artışlar 0 olunca x ve y hiç değişmez.
try-every-smaller = { $put } = { $made }; bu artışlar toplamı korur, ama daha küçük artışlar da korur: aradaki çözümler dışarıda kalır.
# $every is every solution, such as "x = 16 − 22·k, y = −37 + 51·k".
try-every-right = Doğru: her k tam sayısı için tüm çözümler { $every }.
try-every-hint-where = İpucu: x'teki artış ve y'deki artış birlikte { $sum } ifadesini değiştirmemeli.
# $factorA and $factorB are $a and $b as factors, such as "(−18)".
try-every-hint-rule = İpucu: birbirini götüren artışlar için { $factorA }·(x'in artışı) + { $factorB }·(y'nin artışı) = 0 olmalı. { $a } ve { $b } sayılarını en büyük ortak bölenlerine böl, ikisinin yerini değiştir ve birinin işaretini değiştir.
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed the step, else "yours".
try-equation-closing-none = gcd şunu yazdı: { $printed }. Bu sayı { $c } sayısını bölmüyor, bu yüzden çözüm yok.
try-equation-closing-none-said =
    { $whose ->
        [shown] Gösterilen adımda dendiği gibi çözüm yok.
       *[yours] Senin dediğin gibi çözüm yok.
    }
try-equation-closing-some = gcd şunu yazdı: { $printed }. Bu sayı { $c } sayısını bölüyor, bu yüzden çözüm var.
# $solution is the solution put in, such as "1071·16 + 462·(−37) = 42".
try-equation-closing-solution =
    { $whose ->
        [shown] Çözüm: { $solution }.
       *[yours] Senin çözümün: { $solution }.
    }
try-equation-closing-every =
    { $whose ->
        [shown] Tüm çözümler (gösterilen): { $every }.
       *[yours] Tüm çözümler, senin yazdığın gibi: { $every }.
    }

## Try it on the prime factors: a ladder for each number of the pair, a rung
## at a time, then the gcd and the lcm from the two ladders. $number is what
## is left on the ladder at a rung; $magnitude the ladder's number; $prime
## and $other the learner's two factors; $product the two multiplied.
# Turkish: the ladder is "merdiven", a rung "basamak".

# The first rung, with what to do: $negative is "yes" where the pair's
# number, $signed, is negative, and $magnitude is then its magnitude.
try-rung-ask-first =
    { $negative ->
        [yes] { $signed } sayısının mutlak değeri olan { $magnitude } için merdiven: her basamakta kalan sayıyı bir asal sayı ile başka bir tam sayının çarpımı olarak yaz; 1 kalana kadar devam et. 1. basamak: { $number }.
       *[no] { $magnitude } için merdiven: her basamakta kalan sayıyı bir asal sayı ile başka bir tam sayının çarpımı olarak yaz; 1 kalana kadar devam et. 1. basamak: { $number }.
    }
# A later rung, number $rung.
try-rung-ask = { $magnitude } için merdiven, { $rung }. basamak: { $number }.
try-rung-not-prime = { $prime } asal değil: asal sayı, 1'den büyük ve yalnızca 1'e ve kendisine bölünen bir tam sayıdır.
try-rung-not-factor = { $prime }, { $number } sayısının çarpanı değil: { $number } ÷ { $prime } bir tam sayı değil.
try-rung-divides-not-prime = { $prime }, { $number } sayısını böler, ama asal değil: 1'den ve kendisinden başka bir böleni var.
try-rung-not-product = { $prime } · { $other } = { $product }; { $number } değil.
# $rungWritten is the rung as written, such as "1071 = 3 × 357".
try-rung-right = Doğru: { $rungWritten }.
# The last rung: $factors is the ladder's number as primes, such as "3² × 7 × 17".
try-rung-right-last = Doğru: { $rungWritten }. 1 kalınca merdiven biter: { $magnitude } = { $factors }.
try-rung-hint-where = İpucu: { $number } sayısını en küçüğünden başlayarak sırayla her asal sayıya bölmeyi dene.
try-rung-hint-rule = İpucu: { $number } sayısını kalansız bölen ilk asal sayı, bir asal çarpandır; diğer çarpan, { $number } sayısının bu asal sayıya bölümüdür. { $number } sayısının karekökünü geçmeyen hiçbir asal sayı { $number } sayısını bölmüyorsa, { $number } sayısının kendisi asaldır ve diğer çarpan 1'dir.
# The gcd and the lcm of the two ladders' numbers, $a and $b; $value is the
# learner's.
try-end-ask-gcd = İki merdivenden yararlanarak { $a } ve { $b } sayılarının en büyük ortak bölenini bul.
try-end-ask-lcm = İki merdivenden yararlanarak { $a } ve { $b } sayılarının en küçük ortak katını bul.
try-end-not-positive-gcd = { $value } pozitif değil; { $a } ve { $b } sayılarının en büyük ortak böleni ise pozitiftir.
try-end-not-positive-lcm = { $value } pozitif değil; { $a } ve { $b } sayılarının en küçük ortak katı ise pozitiftir.
# $number is $a or $b, which $value does not divide, or is not a multiple of.
try-end-not-factor = { $value }, { $number } sayısının böleni değil: { $number } ÷ { $value } bir tam sayı değil.
try-end-not-multiple = { $value }, { $number } sayısının katı değil: { $value } ÷ { $number } bir tam sayı değil.
try-end-not-greatest = { $value } hem { $a } hem { $b } sayısını böler, ama en büyük ortak bölen değil: iki merdivende de olan bir asal sayıyı dışarıda bırakıyor ya da bir asal sayıyı, iki merdivende de bulunduğundan daha az kez alıyor.
try-end-not-least = { $value } hem { $a } hem { $b } sayısının katı, ama en küçük ortak kat değil: bir asal sayıyı, merdivenlerin her birinde bulunduğundan daha çok kez alıyor ya da hiçbir merdivende olmayan bir asal sayıyı alıyor.
# $endWritten is the answer as written, such as "gcd(1071, 462) = 21".
try-end-right = Doğru: { $endWritten }.
# The same with it as primes, $factors, such as "3 × 7".
try-end-right-factors = Doğru: { $endWritten } = { $factors }.
try-end-hint-gcd-where = İpucu: iki merdivende de olan asal sayılara bak.
try-end-hint-gcd-rule = İpucu: iki merdivende de olan her asal sayıyı, daha az bulunduğu merdivendeki kadar al ve hepsini çarp. İki merdivende ortak asal sayı yoksa cevap 1'dir.
try-end-hint-lcm-where = İpucu: merdivenlerden herhangi birinde olan bütün asal sayılara bak.
try-end-hint-lcm-rule = İpucu: merdivenlerden herhangi birinde olan her asal sayıyı, daha çok bulunduğu merdivendeki kadar al ve hepsini çarp.
# At the end, beside the answer gcd printed, $printed. $whose is "shown"
# where Try it showed every step of it, else "yours".
try-primes-closing-one = 1'in asal çarpanı yoktur, bu yüzden merdiveninde basamak yoktur.
# $done of the ladder's $rungs rungs were done.
try-primes-closing-some = { $magnitude } için merdivenin { $rungs } basamağından { $done } tanesi yapıldı.
try-primes-closing-ladder =
    { $whose ->
        [shown] { $magnitude } için merdiven: { $magnitude } = { $factors }.
       *[yours] { $magnitude } için senin merdivenin: { $magnitude } = { $factors }.
    }
try-primes-closing-gcd-same =
    { $whose ->
        [shown] En büyük ortak bölen, { $value }, gcd'nin yazdığı { $printed } cevabıyla aynı.
       *[yours] Senin en büyük ortak bölenin, { $value }, gcd'nin yazdığı { $printed } cevabıyla aynı.
    }
try-primes-closing-gcd-other =
    { $whose ->
        [shown] En büyük ortak bölen, { $value }, gcd'nin yazdığı { $printed } cevabı değil.
       *[yours] Senin en büyük ortak bölenin, { $value }, gcd'nin yazdığı { $printed } cevabı değil.
    }
try-primes-closing-printed = gcd şunu yazdı: { $printed }.
# $made is $a × $b / $printed worked out.
try-primes-closing-lcm =
    { $whose ->
        [shown] En küçük ortak kat: { $value }. gcd'nin cevabından: { $a } · { $b } ÷ { $printed } = { $made }.
       *[yours] Senin en küçük ortak katın: { $value }. gcd'nin cevabından: { $a } · { $b } ÷ { $printed } = { $made }.
    }

## Practice: a pair to work out, from a level or from a teacher's link.

# The heading over practice, and the name a screen reader gives it.
practice-heading = Alıştırma
# Over the levels' buttons.
practice-levels = Düzey
# A level's name: $level is "fewest", "more" or "most", for a few, some or
# many divisions.
practice-level-name =
    { $level ->
        [fewest] Az bölmeli
        [more] Orta sayıda bölmeli
       *[most] Çok bölmeli
    }
# A level's button: $name is its name, above; $least and $most the fewest and
# the most divisions its pairs take. $with is "signs" where a pair may have a
# negative number, "zeros" where it may have a negative number or a 0, else
# "none".
practice-level =
    { $with ->
        [zeros] { $name } ({ $least } ile { $most } arası), negatif sayılar ve sıfırlar
        [signs] { $name } ({ $least } ile { $most } arası), negatif sayılar
       *[none] { $name } ({ $least } ile { $most } arası)
    }
# Where a teacher's link could not be read: $refused is the sentence that
# says why; the words of the button Next pair follow it.
practice-refused = { $refused } { practice-next } düğmesi, seçilen düzeyden bir çift verir.
# Why a link gives no pairs.
practice-link-damaged = Bağlantı bozuk, bu yüzden hiç çift vermiyor.
practice-link-empty = Bağlantıda alıştırma yapılacak çift yok.
# $wrong is the sentence on its first part, which is no pair (see below).
practice-link-no-pairs = Bağlantı hiç çift vermiyor: { $wrong }
# What a teacher's link held that is no pair, or a pair of numbers no pair of
# gcd's can be: $quoted is what was typed, in the page's quotation marks;
# $min and $max the ends of gcd's range. 12,18 and 0,0 are typed as they are.
practice-pair-unread = { $quoted }, aralarında virgül olan iki tam sayı değil (örneğin 12,18).
practice-pair-past = { $quoted } içinde, gcd'nin okuduğu { $min } ile { $max } aralığının dışında bir sayı var.
practice-pair-zeros = 0,0 çiftinin en büyük ortak böleni yoktur: bu çift gcd'nin girişini bitirir.
# The parts of a link left out, $count of them: $wrong is the sentence on
# the first (as above).
practice-link-left-out =
    { $count ->
        [one] Bağlantının bir kısmı dışarıda bırakıldı: { $wrong }
       *[other] Bağlantının { $count } kısmı dışarıda bırakıldı. İlki: { $wrong }
    }
# The pairs after the first $most of a link, $count of them, left out.
practice-link-past =
    { $count ->
        [one] Bağlantıda { $most } çiftten fazlası var, bu yüzden son çift dışarıda bırakıldı.
       *[other] Bağlantıda { $most } çiftten fazlası var, bu yüzden son { $count } çift dışarıda bırakıldı.
    }
# Over a pair of the level chosen: $level as in practice-level-name.
practice-level-pair =
    { $level ->
        [fewest] Az bölmeli bir çift:
        [more] Orta sayıda bölmeli bir çift:
       *[most] Çok bölmeli bir çift:
    }
# The same just after the last pair of a teacher's link.
practice-level-pair-after-link =
    { $level ->
        [fewest] Bu, bağlantının son çiftiydi. Az bölmeli bir çift:
        [more] Bu, bağlantının son çiftiydi. Orta sayıda bölmeli bir çift:
       *[most] Bu, bağlantının son çiftiydi. Çok bölmeli bir çift:
    }
# Over a pair of a teacher's link: $index is the pair's number, $count how
# many the link has.
practice-link-pair = Bağlantıdaki { $count } çiftin { $index }. çifti:
# $pair is the pair, as pair-asked writes it.
practice-work-out = Hesapla: { $pair }.

## Practice: a pair with a 0, which takes no division: one question. $pair
## is the pair as in practice-work-out; $other its number that is not 0;
## $value the learner's answer.

practice-zero-ask = Sayılardan biri 0. { $pair } kaçtır?
# The name a screen reader gives the field, and what is said when it is left empty.
practice-zero-field = en büyük ortak bölen
    .enter = En büyük ortak böleni yaz.
practice-zero-show = Cevabı göster
practice-zero-not-whole = Bu bir tam sayı değil.
practice-zero-right = Doğru: her tam sayı 0'ı böler, bu yüzden { $pair } = { $value }, yani { $other } sayısının en büyük böleni.
practice-zero-not-positive = En büyük ortak bölen en az 1'dir.
practice-zero-not-divisor = { $value }, { $other } sayısını bölmez.
practice-zero-not-greatest = { $value } hem 0'ı hem { $other } sayısını böler, ama ikisini de bölen en büyük sayı değil.
# Two hints, the first after two wrong tries: where to look, then the rule.
# The letter n stands for any integer; the sign is the multiplication sign of
# Euclid's divisions.
practice-zero-hint-where = İpucu: 0'ı hangi tam sayıların böldüğüne bak.
practice-zero-hint-rule = İpucu: her n tam sayısı için 0 = 0 { panel-times } n; yani her tam sayı 0'ı böler. Bu yüzden 0 ile { $other } sayısının ortak bölenleri, { $other } sayısının bölenleridir.
# What Show the answer says: $answer is the answer.
practice-zero-shown = Cevap: her tam sayı 0'ı böler, bu yüzden { $pair } = { $answer }.

## Practice: once the pair is done, and the buttons under it.
# Once gcd answered the pair: where it gave no answer, or its answer line,
# $answer, as gcd printed it.
practice-no-answer = gcd bu çifte cevap vermedi: nedeni gcd'nin çıktısında yazıyor.
practice-printed = gcd'nin yazdığı: <code>{ $answer }</code>
practice-next = Sonraki çift
practice-leave = Alıştırmadan çık
# The button that sets the tally, beside it, back to none.
practice-reset = Sıfırla
    .aria-label = Çözülen çiftlerin sayısını sıfırla

## Practice: a teacher's link of pairs, for a class to work the same pairs.

practice-teacher = Öğretmen için: kendi çiftlerinle bir bağlantı
# The field's label: 12,18; 270,192 are typed as they are.
practice-pairs = Çiftler, çözülecekleri sırayla; örneğin 12,18; 270,192
practice-copy = Alıştırma bağlantısını kopyala
practice-show-code = QR kodu olarak göster
# What is wrong with the pairs typed: none, or more than $most, $count of them.
practice-pairs-none = Çiftleri yaz, örneğin 12,18; 270,192.
practice-pairs-too-many = Bir bağlantıda en çok { $most } çift olabilir; bunlar { $count } çift.
# Said beside the buttons before the link itself, which follows the message's
# last space: $count is how many pairs it carries. The second where the
# browser keeps its clipboard to itself.
practice-copied =
    { $count ->
        [one] Bu çifti çalışmak için bir bağlantı kopyalandı:{ " " }
       *[other] Bu { $count } çifti sırayla çalışmak için bir bağlantı kopyalandı:{ " " }
    }
practice-to-copy =
    { $count ->
        [one] Bu çifti çalışmak için bağlantı; buradan kopyala:{ " " }
       *[other] Bu { $count } çifti sırayla çalışmak için bağlantı; buradan kopyala:{ " " }
    }
# The dialog that shows a teacher's link of $count pairs as a QR code.
practice-qr =
    { $count ->
        [one] Bu çifti çalışmak için kodu tara
       *[other] Bu { $count } çifti sırayla çalışmak için kodu tara
    }
    .aria-label = Alıştırma bağlantısının QR kodu

## A student's result, at the end of a teacher's link of pairs in practice:
## to show the teacher as a QR code, or to send as a link.

link-result-heading = Bu bağlantıdaki sonucun
link-result-send = Sonucunu öğretmenine QR kodu olarak göster ya da bağlantıyı kopyalayıp öğretmenine gönder.
link-result-show = Sonucu QR kodu olarak göster
link-result-copy = Sonuç bağlantısını kopyala
# Said once the Copy button has put the link on the clipboard, or could not.
link-result-copied = Sonuç bağlantısı kopyalandı.
link-result-not-copied = Sonuç bağlantısı kopyalanamadı: bağlantıyı burada seçip kopyala.
# The dialog that shows the link as a QR code: its title, and the name a
# screen reader gives the code.
link-result-qr = Sonucun: tablo olarak görmek için kodu tara
    .aria-label = Sonuç bağlantısının QR kodu

## A student's result, opened from its link on the teacher's page: a table
## at the top of the steps panel of the pairs and how each was worked.

# The table's heading, also the name a screen reader gives its part.
result-heading = Bir öğrencinin sonucu
# Over the table: $count pairs in all, which chooses the plural form,
# $count-digits the same in gcd's digits; $alone, $helped and $unfinished how
# many were worked without help, with help, and not finished.
result-summary =
    { $count ->
       *[other] { $count-digits } çiftten { $alone } tanesi yardımsız, { $helped } tanesi yardımla çözüldü; { $unfinished } tanesi bitirilmedi.
    }
result-caption = Bağlantıdaki çiftler (sırayla) ve her birinin nasıl çözüldüğü
# The table's two columns: the pair, as pair-asked writes it, and its result.
result-pair = Çift
result-result = Sonuç
# A pair's result: $result is "alone", "helped" or "unfinished".
result-said =
    { $result ->
        [alone] Yardımsız
        [helped] Yardımla
       *[unfinished] Bitirilmedi
    }
# Under the table: what the link's check characters are worth.
result-honesty = Bağlantı yalnızca eksik kopyalanıp kopyalanmadığını ya da yanlış yazılıp yazılmadığını denetler. Bu bir kanıt değildir: herkes bir sonucu bilerek değiştirip denetim karakterlerini yeniden hesaplayabilir.
result-close = Sonucu kapat
# In place of the table, for a link that cannot be read.
result-damaged = Bu sonuç bağlantısı eksik kopyalanmış ya da yanlış yazılmış, bu yüzden sonuç göstermiyor. Bağlantıyı yeniden iste.
result-no-result = Bu sonuç bağlantısı sonuç vermiyor: bir çiftin sonucu yok.
# $why is the sentence that says what is wrong with the link's pairs.
result-wrong = Bu sonuç bağlantısı sonuç vermiyor: { $why }

## The dialog that shows a link as a QR code, at a projector or on a phone.

qr-close = Kapat
# Said in place of the code, beside the button that asked for it.
qr-failed = QR kodu yüklenemedi. İnternet bağlantını kontrol edip yeniden dene.
qr-too-long = Bu bağlantı QR kodu için çok uzun. Onun yerine bağlantıyı kopyala.
