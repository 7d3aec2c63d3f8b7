; Dialog znaèky Informace o stránce: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=215
Width=363
Tagname=Informace o stránce
Syntaxe=<META HTTP_EQUIV="xhttp_equiv" NAME="xname" CONTENT="xcontent">

[OBJEKTY]
Objekt1=LABEL||Hlavièka (http-equiv):|15|8||120
Objekt2=COMBOBOX|xhttp_equiv|Content-Type;Content-Language;Refresh;Expires;Pragma;Cache-Control;|12|130|21|200
Objekt3=LABEL||Název (name):|41|8||120
Objekt4=COMBOBOX|xname|author;description;keywords;generator;robots;copyright;|38|130|21|200
Objekt5=LABEL||Obsah (content):|67|8||120
Objekt6=MEMO|xcontent||64|130|60|200
