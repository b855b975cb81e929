#include "staffdesk/vacation/nMoxFrmConsultaEventoFerias.h"

namespace staffdesk {

TnMoxFrmConsultaEventoFerias::TnMoxFrmConsultaEventoFerias() {
  using namespace pl;
  TnClientDataSet& f = MemTableEhFunc;
  f.AddField("CodigoFuncContr", ftInteger);
  f.AddField("NomeFunc", ftString, 300);
  f.AddField("DataInicial", ftDate);
  f.AddField("DataInicialFerias", ftDate);
  f.AddField("DiasFerias", ftFloat);
  f.AddField("Liquido", ftFloat);
  f.AddField("DescSitPeriodo", ftString, 60);
  f.CreateDataSet();
  TnClientDataSet& e = MemTableEhEvento;
  e.AddField("CodigoFuncContr", ftInteger);
  e.AddField("CodigoEvento", ftInteger);
  e.AddField("NomeEvento", ftString, 200);
  e.AddField("TipoEvento", ftString, 20);
  e.AddField("BaseEvento", ftString, 30);
  e.AddField("ReferEvento", ftString, 30);
  e.AddField("ValorEvento", ftFloat);
  e.AddField("EvMedia", ftString, 1);
  e.AddField("Meses", ftInteger);
  e.AddField("Maior", ftInteger);
  e.AddField("Divisor", ftInteger);
  e.AddField("TipoHoraExtra", ftString, 60);
  e.AddField("CompetIni", ftDate);
  e.AddField("CompetFin", ftDate);
  e.CreateDataSet();
  TnClientDataSet& d = MemTableEhDetEv;
  d.AddField("CodigoFuncContr", ftInteger);
  d.AddField("CodigoEvento", ftInteger);
  d.AddField("Utilizado", ftString, 3);
  d.AddField("CodigoEventoUtil", ftInteger);
  d.AddField("DescrEvento", ftString, 50);
  d.AddField("CodigoPerCalc", ftInteger);
  d.AddField("CompetUtil", ftDate);
  d.AddField("ReferEvento", ftString, 30);
  d.AddField("ReferAcres", ftString, 30);
  d.AddField("CotacaoAcum", ftFloat);
  d.AddField("ReferenciaEvento", ftFloat);
  d.AddField("ValorEvento", ftFloat);
  d.AddField("Color", ftInteger);
  d.CreateDataSet();
}

void TnMoxFrmConsultaEventoFerias::Limpar() {
  MemTableEhFunc.EmptyDataSet();
  MemTableEhEvento.EmptyDataSet();
  MemTableEhDetEv.EmptyDataSet();
  corAtual_ = kCorTexto;
  eventoAnterior_ = -1;
}

void TnMoxFrmConsultaEventoFerias::PostarDetalhe() {
  const int evento = MemTableEhDetEv.FieldByName("CodigoEventoUtil")->AsInteger();
  if (eventoAnterior_ != -1 && evento != eventoAnterior_)
    corAtual_ = corAtual_ == kCorTexto ? kCorAzulEscuro : kCorTexto;
  eventoAnterior_ = evento;
  MemTableEhDetEv.FieldByName("Color")->SetAsInteger(corAtual_);
  MemTableEhDetEv.Post();
}

}  // namespace staffdesk
