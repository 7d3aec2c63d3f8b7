; Dialog znaèky Výbìrový seznam: [Global] velikost, titulek a šablona znaèky,
; [OBJEKTY] ovládací prvky: typ|jméno|text|nahoøe|vlevo|výška|šíøka
[Global]
Height=197
Width=363
Tagname=Výbìrový seznam
Syntaxe=<SELECT NAME="xname" SIZE="xsize" MULTIPLE DISABLED></SELECT>

[OBJEKTY]
Objekt1=LABEL||Jméno (name):|15|8||120
Objekt2=EDIT|xname||12|130|21|200
Objekt3=LABEL||Viditelných øádkù:|41|8||120
Objekt4=EDIT|xsize||38|130|21|60
Objekt5=CHECKBOX|MULTIPLE|Více voleb najednou (multiple)|66|130|17|200
Objekt6=CHECKBOX|DISABLED|Nepøístupné (disabled)|90|130|17|200
