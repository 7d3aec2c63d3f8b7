; Dialog znaèky Propojený soubor: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=227
Width=363
Tagname=Propojený soubor
Syntaxe=<LINK REL="xrel" TYPE="xtype" HREF="xhref" MEDIA="xmedia" TITLE="xtitle">

[OBJEKTY]
Objekt1=LABEL||Vztah (rel):|15|8||120
Objekt2=COMBOBOX|xrel|stylesheet;alternate;icon;shortcut icon;next;prev;start;|12|130|21|200
Objekt3=LABEL||Typ (type):|41|8||120
Objekt4=COMBOBOX|xtype|text/css;image/x-icon;application/rss+xml;|38|130|21|200
Objekt5=LABEL||Soubor (href):|67|8||120
Objekt6=FILENAME|xhref||64|130|21|200
Objekt7=LABEL||Médium (media):|93|8||120
Objekt8=COMBOBOX|xmedia|all;screen;print;handheld;|90|130|21|120
Objekt9=LABEL||Popisek (title):|119|8||120
Objekt10=EDIT|xtitle||116|130|21|200
