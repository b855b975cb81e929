#pragma once
// The period cursor of a company: the dates of its calculation periods, one
// row per calculation type and direction, searched by (type, direction).
#include <memory>

namespace pl {

class TnClientDataSet;

// Columns TIPO, SENTIDO, DATAFOLHA and the period's date columns COMPET,
// DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET; searched by
// (type, direction) once indexed on TIPO;SENTIDO.
//  - SENTIDO 1: the type's latest period (competence, then code), DATAFOLHA
//    its payroll end;
//  - SENTIDO -1: the type's earliest period, DATAFOLHA its payroll start.
// The first row is the direction-1 row with the latest payroll end.
// Substituto: the platform's period cursor — lists every period of the company whatever the cursor key.
std::unique_ptr<TnClientDataSet> MontarCursor(int empresa, int chave);

}  // namespace pl
