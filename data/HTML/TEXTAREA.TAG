; Dialog znaèky Textová oblast: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=249
Width=363
Tagname=Textová oblast
Syntaxe=<TEXTAREA NAME="xname" ROWS="xrows" COLS="xcols" WRAP="xwrap" READONLY DISABLED></TEXTAREA>

[OBJEKTY]
Objekt1=LABEL||Jméno (name):|15|8||120
Objekt2=EDIT|xname||12|130|21|200
Objekt3=LABEL||Øádkù (rows):|41|8||120
Objekt4=EDIT|xrows||38|130|21|60
Objekt5=LABEL||Sloupcù (cols):|67|8||120
Objekt6=EDIT|xcols||64|130|21|60
Objekt7=LABEL||Zalamování (wrap):|93|8||120
Objekt8=COMBOBOX|xwrap|soft;hard;off;|90|130|21|100
Objekt9=CHECKBOX|READONLY|Jen pro ètení (readonly)|118|130|17|200
Objekt10=CHECKBOX|DISABLED|Nepøístupné (disabled)|142|130|17|200
