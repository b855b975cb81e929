/*
 * Gives the inherited MemTableEhFunc its four columns and only then creates it, so the table
 * starts out empty but usable.
 */
#include "staffdesk/consultations/nMoxFrmConsultaEvento13.h"

namespace staffdesk {

TnMoxFrmConsultaEvento13::TnMoxFrmConsultaEvento13() {
  using namespace pl;
  TnClientDataSet& f = MemTableEhFunc;
  f.AddField("CodigoFuncContr", ftInteger);
  f.AddField("NomeFunc", ftString, 300);
  f.AddField("Avos13", ftInteger);
  f.AddField("Liquido", ftFloat);
  f.CreateDataSet();
}

}  // namespace staffdesk
