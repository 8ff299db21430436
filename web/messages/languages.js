// The page's languages, one line each: its BCP 47 tag, its name in its own
// words, and the direction it is written in. The build hands the tags and
// directions to index.html's choice of a language, and the chooser lists the
// names in this order, as README.md does.
//
// Rule: a language here has its messages in messages/<tag>.ftl, and every file
// there has its line here (tests/messages.test.mjs). English is the source of
// every message, and the page's words where a language lacks one.
export const SOURCE = 'en';

export const LANGUAGES = [
  {tag: 'en', name: 'English', dir: 'ltr'},
  {tag: 'es', name: 'Español', dir: 'ltr'},
  {tag: 'pt-BR', name: 'Português (Brasil)', dir: 'ltr'},
  {tag: 'fr', name: 'Français', dir: 'ltr'},
  {tag: 'de', name: 'Deutsch', dir: 'ltr'},
  {tag: 'ru', name: 'Русский', dir: 'ltr'},
  {tag: 'zh-CN', name: '简体中文', dir: 'ltr'},
  {tag: 'hi', name: 'हिन्दी', dir: 'ltr'},
  {tag: 'ar', name: 'العربية', dir: 'rtl'},
  {tag: 'id', name: 'Bahasa Indonesia', dir: 'ltr'},
  {tag: 'ja', name: '日本語', dir: 'ltr'},
  {tag: 'tr', name: 'Türkçe', dir: 'ltr'},
];
