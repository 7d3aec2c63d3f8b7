; Dialog znaèky Odkaz: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=227
Width=363
Tagname=Odkaz
Syntaxe=<A HREF="xhref" NAME="xname" TARGET="xtarget" TITLE="xtitle" CLASS="xclass"></A>

[OBJEKTY]
Objekt1=LABEL||Adresa (href):|15|8||120
Objekt2=FILENAME|xhref||12|130|21|200
Objekt3=LABEL||Záložka (name):|41|8||120
Objekt4=EDIT|xname||38|130|21|200
Objekt5=LABEL||Cíl (target):|67|8||120
Objekt6=COMBOBOX|xtarget|_blank;_self;_parent;_top;|64|130|21|200
Objekt7=LABEL||Popisek (title):|93|8||120
Objekt8=EDIT|xtitle||90|130|21|200
Objekt9=LABEL||Tøída (class):|119|8||120
Objekt10=EDIT|xclass||116|130|21|200
