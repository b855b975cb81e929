/*
 * Turns the current row of a cursor into eSocial transactions for a company's first load. Table
 * events and the S-2200 and S-2300 contract events are recorded as initial load, while the events
 * that follow them go in as inclusions. S-2200, S-2300 and S-2230 build their transaction here;
 * the others pass values read from the row to writers declared elsewhere. The lookups at the end
 * find a transaction already recorded for a termination or convocation. No state is kept between
 * calls, so the cursor must already stand on the wanted row.
 */
#include "platform/ledger/eSocialEventosIniciais.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialMox.h"

namespace pl {

namespace {

using Op = TneSocialTipoOperacao;

// An absent column and a null both give 0, so a caller can't tell either from a stored zero.
int Inteiro(TnClientDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? 0 : f->AsInteger();
}

// The order of the names is a priority, not a search for the earliest date: with DATAINICIAL null
// and DATATRANSF filled, the second wins. Columns the cursor lacks are skipped, which lets one
// list serve several registers. The time of day is dropped, and 0 means no date was found.
TDateTime Data(TnClientDataSet& ds, std::initializer_list<const char*> campos) {
  for (const char* c : campos) {
    TField* f = ds.FindField(c);
    if (f != nullptr && !f->IsNull()) return DateOf(f->AsDateTime());
  }
  return 0;
}

// Zero counts as missing, and the exception leaves before the caller records anything.
int Contrato(TnClientDataSet& ds, const char* evento) {
  const int c = Inteiro(ds, "CODIGOFUNCCONTR");
  if (c == 0) throw Exception(std::string("O registro do evento ") + evento + " não informa o contrato.");
  return c;
}

std::int64_t Contado(const char* evento, const std::string& tabela, int empresa, int contrato,
                     const std::string& extra = {}, Variant valorExtra = Variant::Null()) {
  // The values follow the order of the placeholders in the SQL: :E, :EV, :C, then the one in
  // `extra`. That text must therefore start with " AND" and hold exactly one placeholder, since a
  // single value is added for it.
  std::vector<Variant> v{empresa, evento, contrato};
  if (!extra.empty()) v.push_back(valorExtra);
  auto ds = ExecutarSQL("SELECT MAX(T.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO T JOIN " + tabela +
                            " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
                            "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = :EV AND "
                            "D.CODIGOFUNCCONTR = :C AND T.STATUS NOT IN " +
                            TneSocialStatusTransacaoEnum::ValorParaSQL(StatusDescartados()) + extra,
                        Variant(std::move(v)));
  // MAX without GROUP BY returns one row even when nothing matches, so the null test covers the
  // empty case and no Eof check is needed. With several matches the highest code is returned.
  return ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsLargeInt();
}

std::int64_t GravarContrato(int empresa, const char* evento, TnClientDataSet& ds) {
  TnTransacaoeSocial t;
  t.Empresa = empresa;
  t.Evento = evento;
  t.Data = Data(ds, {"DATAADM"});
  if (t.Data == 0) t.Data = DataAtual();
  t.Operacao = Op::ntoCargaInicial;
  t.Origem = "EVENTOS_INICIAIS";
  t.Dados = {{"CODIGOFUNCCONTR", Contrato(ds, evento)}};
  return GravarTransacaoeSocial(t);
}

}  // namespace

std::int64_t GravarOperacaoTabelaInicial(TnClientDataSet& dados, std::string_view tabela,
                                         std::string_view evento, std::string_view origem) {
  TDateTime data = Data(dados, {"DATAINICIAL"});
  if (data == 0) data = DataAtual();
  // The data row keeps the register's key: later loads read what was sent.
  return eSocialMox().GravarOperacao(dados, tabela, evento, Op::ntoCargaInicial, data, origem);
}

std::int64_t TnMoxeSocialGravarEventoS2200::GravarEventoS2200Inicial(int empresa, TnClientDataSet& contrato) {
  return GravarContrato(empresa, "S-2200", contrato);
}

std::int64_t TnMoxeSocialGravarEventoS2300::GravarEventoS2300Inicial(int empresa, TnClientDataSet& contrato) {
  return GravarContrato(empresa, "S-2300", contrato);
}

std::int64_t TnEventosIniciaisContrato::GravarEventoS2230Inicial(int empresa, TnClientDataSet& ds) {
  const TDateTime inicio = Data(ds, {"DATAAFAST"});
  // Unlike the contract events, a leave has no fallback to today: its start date also identifies
  // it in the data row.
  if (inicio == 0) throw Exception("O registro do evento S-2230 não informa a data do afastamento.");
  TnTransacaoeSocial t;
  t.Empresa = empresa;
  t.Evento = "S-2230";
  t.Data = inicio;
  t.Operacao = Op::ntoInclusao;
  // The data row names the leave (start and sequence), so a later run
  // knows it was recorded.
  t.Dados = {{"CODIGOFUNCCONTR", Contrato(ds, "S-2230")}, {"DATAAFAST", Variant::FromDate(inicio)}};
  // SEQ and STATUSENVIOESOCIAL are added only when they have a value, so a missing one leaves no
  // entry instead of a misleading 0.
  if (TField* f = ds.FindField("SEQ"); f != nullptr && !f->IsNull()) t.Dados.emplace_back("SEQ", f->AsInteger());
  if (TField* f = ds.FindField("STATUSENVIOESOCIAL"); f != nullptr && !f->IsNull())
    t.Dados.emplace_back("STATUSENVIOESOCIAL", f->AsInteger());
  return GravarTransacaoeSocial(t);
}

std::int64_t TnEventosIniciaisContrato::GravarEventoS2206Inicial(int empresa, std::string_view tabela,
                                                                 TnClientDataSet& ds, TDateTime data) {
  // Eof and Bof are both true only on an empty cursor. The check applies even when `data` is
  // given, because the contract is still read from the row.
  if (ds.Eof() && ds.Bof()) throw Exception("Não há registro para gravar o evento S-2206.");
  if (data == 0) data = Data(ds, {"DATAINICIAL", "DATATRANSF", "DATAADM"});
  return TnMoxeSocialGravarEventoS2206::GravarEventoS2206(empresa, Contrato(ds, "S-2206"), data, tabela,
                                                          Op::ntoInclusao);
}

// A row without COMPLEMENTAR passes 0, and one without DATARESC passes a zero date; only a missing
// contract is refused here.
std::int64_t TnEventosIniciaisContrato::GravarEventoS2299Inicial(int empresa, TnClientDataSet& ds) {
  return TnMoxeSocialGravarEventoS2299::GravarEventoS2299(
      empresa, Contrato(ds, "S-2299"), Inteiro(ds, "COMPLEMENTAR"), Data(ds, {"DATARESC"}), Op::ntoInclusao);
}

std::int64_t TnEventosIniciaisContrato::GravarEventoS2399Inicial(int empresa, TnClientDataSet& ds) {
  return TnMoxeSocialGravarEventoS2399::GravarEventoS2399(
      empresa, Contrato(ds, "S-2399"), Inteiro(ds, "COMPLEMENTAR"), Data(ds, {"DATARESC"}), Op::ntoInclusao);
}

std::int64_t TnEventosIniciaisContrato::GravarEventoS2260Inicial(int empresa, TnClientDataSet& ds) {
  return TnMoxeSocialGravarEventoS2260::GravarEventoS2260(empresa, Contrato(ds, "S-2260"),
                                                          Inteiro(ds, "CODIGOCONVOCACAO"),
                                                          Data(ds, {"DATAINICIAL"}), Op::ntoInclusao);
}

std::int64_t TnEventosIniciaisContrato::PegarTransacao2299(int empresa, int contrato) {
  return Contado("S-2299", "ESOCIALDADOSS2299", empresa, contrato);
}
std::int64_t TnEventosIniciaisContrato::PegarTransacao2399(int empresa, int contrato) {
  return Contado("S-2399", "ESOCIALDADOSS2399", empresa, contrato);
}
std::int64_t TnEventosIniciaisContrato::PegarTransacao2260(int empresa, int contrato, int convocacao) {
  return Contado("S-2260", "ESOCIALDADOSS2260", empresa, contrato, " AND D.CODIGOCONVOCACAO = :X",
                 convocacao);
}

// A leave starting on the phasing date is included, but one that began the day before is left out
// even if it ends later. The result carries the columns GravarEventoS2230Inicial needs, though not
// STATUSENVIOESOCIAL, and comes in order of start and sequence.
std::string TnSQLeSocialS2230::SqlAfastamentoRetroativoFaseamento() {
  return "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAAFAST, A.SEQ, A.CODIGOSIT, A.DATATERMINO FROM "
         "AFASTAMENTO A WHERE A.CODIGOEMPRESA = :CODIGOEMPRESA AND A.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
         "A.DATAAFAST >= :DATAFASEAMENTO ORDER BY A.DATAAFAST, A.SEQ";
}

}  // namespace pl
