/*
 * Builds the in-memory tables behind the event query frames and fills the average-detail table
 * from calculated averages. The base constructor defines the event and detail tables, and the
 * derived one adds the employee table. DetalharMedias appends one row per month and hands each to
 * PostarDetalhe, which colours and posts it. The colour depends on the previously posted row, so
 * Limpar has to run between two queries.
 */
#include "staffdesk/vacation/nMoxFrmConsultaEventoFerias.h"

#include "platform/core/StrUtils.h"
#include "wagecore/averages/nMoxChaveMediaCalculo.h"

namespace staffdesk {

// The base constructor has already run and left MemTableEhFunc without fields; this frame supplies
// its own employee columns.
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
}

TnMoxFrmConsultaEventoMedias::TnMoxFrmConsultaEventoMedias() {
  using namespace pl;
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

// The colour state is reset together with the rows, otherwise the first row of the next query
// would be compared with the last event of the old one.
void TnMoxFrmConsultaEventoMedias::Limpar() {
  MemTableEhFunc.EmptyDataSet();
  MemTableEhEvento.EmptyDataSet();
  MemTableEhDetEv.EmptyDataSet();
  corAtual_ = kCorTexto;
  eventoAnterior_ = -1;
}

// Expects a row in append state with CodigoEventoUtil already set, because the colour is decided
// from it and written before the post.
void TnMoxFrmConsultaEventoMedias::PostarDetalhe() {
  const int evento = MemTableEhDetEv.FieldByName("CodigoEventoUtil")->AsInteger();
  // The value -1 means no row yet, so the first row keeps the text colour. Events 10, 10, 25, 10
  // give text, text, blue, text: the colour marks a change of group, not a given event.
  if (eventoAnterior_ != -1 && evento != eventoAnterior_)
    corAtual_ = corAtual_ == kCorTexto ? kCorAzulEscuro : kCorTexto;
  eventoAnterior_ = evento;
  MemTableEhDetEv.FieldByName("Color")->SetAsInteger(corAtual_);
  MemTableEhDetEv.Post();
}

// Adds rows for the months of each used line, but the returned figures are overwritten line by
// line. An event without averages returns zeros and adds no row.
TnMoxFrmConsultaEventoMedias::TnResumoMedia TnMoxFrmConsultaEventoMedias::DetalharMedias(
    const TnEventoMediaCalculada& medias, int empresa, int contrato, int evento, const std::string& horaCent,
    const std::function<std::string(int)>& descricao) {
  TnResumoMedia r;
  TKeyMediaComparer k;
  k.SetCodigoEmpresa(empresa);
  k.SetCodigoFuncContr(contrato);
  k.SetCodigoEvento(evento);
  // The map is keyed by the hash of the key record, so company, contract and event must all be set
  // before it is computed.
  auto it = medias.find(k.GetHashCode(k.RetornaRecordChave()));
  if (it == medias.end()) return r;
  pl::TnClientDataSet& d = MemTableEhDetEv;
  for (const std::unique_ptr<TnMediaCalculo>& m : it->second) {
    // The filter applies to the whole average line. Months inside a used line that did not count
    // are still listed, marked "Não".
    if (!m || !m->FUtilizadoNoCalculo) continue;
    r.Meses = m->FMeses;
    r.Maior = m->FMaiores;
    r.Divisor = m->FDivisor;
    r.CompetIni = m->FCompetIni;
    r.CompetFin = m->FCompetFin;
    r.TipoHoraExtra = m->GetTipoMediaHoraExtFMT();
    for (int i = 0; i < m->FCompetencias.Count(); ++i) {
      const TnMediaCompetencia& mc = m->FCompetencias[i];
      d.Append();
      d.FieldByName("CodigoFuncContr")->SetAsInteger(contrato);
      d.FieldByName("CodigoEvento")->SetAsInteger(evento);
      d.FieldByName("Utilizado")->SetAsString(mc.FUtilizadoMedia ? "Sim" : "Não");
      d.FieldByName("CodigoEventoUtil")->SetAsInteger(m->FCodigoEventoUtil);
      // Cut to 50 characters, the size DescrEvento was declared with.
      d.FieldByName("DescrEvento")->SetAsString(pl::Copy(descricao(m->FCodigoEventoUtil), 1, 50));
      d.FieldByName("CodigoPerCalc")->SetAsInteger(mc.FCodigoPerCalculo);
      // A zero competence becomes null, so that the grid does not show the calendar's day zero.
      if (mc.FCompetencia > 0)
        d.FieldByName("CompetUtil")->SetAsDateTime(mc.FCompetencia);
      else
        d.FieldByName("CompetUtil")->Clear();
      d.FieldByName("ReferEvento")->SetAsString(mc.GetReferenciaEventoFMT(horaCent, true));
      d.FieldByName("ReferAcres")->SetAsString(mc.GetValorEventoFMT(horaCent, true));
      d.FieldByName("CotacaoAcum")->SetAsFloat(mc.FCotacaoAcum);
      d.FieldByName("ReferenciaEvento")->SetAsFloat(mc.FReferenciaEvento);
      d.FieldByName("ValorEvento")->SetAsFloat(mc.FValorEvento);
      PostarDetalhe();
    }
  }
  return r;
}

}  // namespace staffdesk
