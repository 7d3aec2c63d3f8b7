; Dialog znaèky Formuláø: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=227
Width=363
Tagname=Formuláø
Syntaxe=<FORM ACTION="xaction" METHOD="xmethod" ENCTYPE="xenctype" NAME="xname" TARGET="xtarget"></FORM>

[OBJEKTY]
Objekt1=LABEL||Zpracuje (action):|15|8||120
Objekt2=FILENAME|xaction||12|130|21|200
Objekt3=LABEL||Metoda (method):|41|8||120
Objekt4=COMBOBOX|xmethod|get;post;|38|130|21|100
Objekt5=LABEL||Kódování (enctype):|67|8||120
Objekt6=COMBOBOX|xenctype|application/x-www-form-urlencoded;multipart/form-data;text/plain;|64|130|21|200
Objekt7=LABEL||Jméno (name):|93|8||120
Objekt8=EDIT|xname||90|130|21|200
Objekt9=LABEL||Cíl (target):|119|8||120
Objekt10=COMBOBOX|xtarget|_blank;_self;_parent;_top;|116|130|21|200
