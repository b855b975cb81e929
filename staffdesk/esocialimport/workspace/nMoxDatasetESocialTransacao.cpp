/*
 * Records one imported eSocial event as a header row in ESOCIALTRANSACAO plus a detail row in an
 * ESOCIALDADOS table, both keyed by company and transaction code. Each writer pairs a parameter
 * struct, whose Mapear looks up the placeholders by name, with a class giving the INSERT text, the
 * list for the null check and a Salvar that fills the values in a callback passed to Executar. Two
 * look-up caches serve a save run: company environments, and receipts with their lowest
 * transaction code. The receipt cache has two stages, so codes recorded for the current item count
 * in look-ups at once but merge only through Manter.
 */
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacao.h"

#include <cmath>

#include "platform/db/ExecutarSQL.h"
#include "platform/db/PorChaves.h"
#include "platform/db/SQLDataSet.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialSST.h"

namespace staffdesk {

// The cache is both read and filled only when daExecucao is true. A call with false goes to the
// configuration and leaves any stored value as it was, so a later call with true can still return
// the older value until Limpar runs.
int TnAmbientesPorEmpresa::Ambiente(int empresa, bool daExecucao) {
  if (auto it = ambientes_.find(empresa); daExecucao && it != ambientes_.end()) return it->second;
  const int ambiente = pl::eSocialMox().PegarCFGEmpresa(empresa, true).TipoAmbiente;
  if (daExecucao) ambientes_[empresa] = ambiente;
  return ambiente;
}

namespace {

pl::TParam* P(pl::TParams& p, const char* nome) { return &p.ParamByName(nome); }

// Narrows to 32 bits, so callers must pass values that fit an int. Transaction codes go through
// Inteiro64 instead.
void Inteiro(pl::TParam* p, std::int64_t v) {
  p->SetDataType(pl::ftInteger);
  p->SetAsInteger(static_cast<int>(v));
}
void Inteiro64(pl::TParam* p, std::int64_t v) {
  p->SetDataType(pl::ftLargeint);
  p->SetAsLargeInt(v);
}
// Drops the time of day by flooring to the whole day: 45000.75 is stored as 45000. Use DataHora
// where the time has to survive.
void Data(pl::TParam* p, pl::TDateTime v) {
  p->SetDataType(pl::ftDate);
  p->SetAsDate(std::floor(v));
}
void DataHora(pl::TParam* p, pl::TDateTime v) {
  p->SetDataType(pl::ftDateTime);
  p->SetAsDateTime(v);
}
void Texto(pl::TParam* p, const std::string& v) {
  p->SetDataType(pl::ftString);
  p->SetAsString(v);
}

}  // namespace

// --- the transactions of a run's receipts ----------------------------------------------

void TnTransacoesPorRecibo::Ler(const std::vector<std::string>& recibos) {
  // Only receipts new to the map become query keys: emplace fails for a duplicate in the list and
  // for one read by an earlier call. Each new receipt starts at 0, so one with no row in the table
  // still counts as known and is not asked for again.
  std::vector<pl::Variant> chaves;
  for (const std::string& r : recibos)
    if (codigos_.emplace(r, 0).second) chaves.emplace_back(r);
  // The lowest code of each receipt.
  pl::ExecutarPorChaves("SELECT RECIBO, CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE "
                        "CODIGOESOCIALTRANSACAO > 0 AND RECIBO IN (",
                        chaves, [&](const pl::TnClientDataSet& ds) {
                          // Rows are matched back by the exact receipt text. A text that was not
                          // asked for in that spelling is skipped rather than added to the map.
                          auto it = codigos_.find(ds.Fields(0)->AsString());
                          if (it == codigos_.end() || ds.Fields(1)->IsNull()) return;
                          const std::int64_t c = ds.Fields(1)->AsLargeInt();
                          // Zero means no code yet, so the first row always replaces it; after
                          // that only a smaller code does. Rows 40, 25 and 31 leave 40, then 25,
                          // then 25, whatever order the database returns them in.
                          if (it->second <= 0 || c < it->second) it->second = c;
                        });
}

// Pending codes go too, so an item still in progress loses its recorded receipts. Ler has to run
// again before the next look-ups, or every receipt counts as unknown.
void TnTransacoesPorRecibo::Limpar() {
  codigos_.clear();
  pendentes_.clear();
}

// Returns 0 both for a receipt never read and for one read without a transaction; Conhecido tells
// the two apart. A receipt that is only pending already yields its code here, though Conhecido
// stays false for it until Manter.
std::int64_t TnTransacoesPorRecibo::Codigo(const std::string& recibo) const {
  auto it = codigos_.find(recibo);
  std::int64_t c = it == codigos_.end() ? 0 : it->second;
  // One recorded by the item in progress, as a look-up would read it back.
  for (const auto& [r, codigo] : pendentes_)
    if (r == recibo && (c <= 0 || codigo < c)) c = codigo;
  // With 0 stored and 120 and 118 pending the result is 118; with 100 stored it stays 100. The map
  // itself is not changed, which is why Desfazer only has to empty the pending list.
  return c;
}

void TnTransacoesPorRecibo::Manter() {
  for (const auto& [recibo, codigo] : pendentes_) {
    // The index operator adds a receipt that was never read, with code 0, and the next test then
    // replaces that 0 with the recorded code.
    std::int64_t& c = codigos_[recibo];
    if (c <= 0 || codigo < c) c = codigo;
  }
  // Left in place, these pairs would show up in Pendentes for the next item, and Codigo could
  // bring back a code that Esquecer had just reset to 0.
  pendentes_.clear();
}

// --- ESOCIALTRANSACAO ---------------------------------------------------------------

void TnMoxParESocialTransacao::Mapear(pl::TParams& p) {
  // The pointers refer to parameters inside p and own nothing, so they are usable only as long as
  // that parameter list lives. The names must match the placeholders of GetSQLMerge, without the
  // colon; a new column needs a change in the struct, here, in the SQL and in Salvar.
  PCODIGOEMPRESA = P(p, "PCODIGOEMPRESA");
  PCODIGOESOCIALTRANSACAO = P(p, "PCODIGOESOCIALTRANSACAO");
  PESCRITURACAO = P(p, "PESCRITURACAO");
  PDATA = P(p, "PDATA");
  POPERACAO = P(p, "POPERACAO");
  PEVENTO = P(p, "PEVENTO");
  PSTATUS = P(p, "PSTATUS");
  PTIPOENVIO = P(p, "PTIPOENVIO");
  PORIGEMTRANSACAO = P(p, "PORIGEMTRANSACAO");
  PCODIGOUSUARIO = P(p, "PCODIGOUSUARIO");
  PDATAHORALCTO = P(p, "PDATAHORALCTO");
  PDATAENVIO = P(p, "PDATAENVIO");
  PTIPOAMBIENTE = P(p, "PTIPOAMBIENTE");
  PDATAINICIALENVIO = P(p, "PDATAINICIALENVIO");
  PDATAINICIOVALIDADE = P(p, "PDATAINICIOVALIDADE");
  PORIGEMDADO = P(p, "PORIGEMDADO");
  PVERSAOLEIAUTEESOCIAL = P(p, "PVERSAOLEIAUTEESOCIAL");
  PRECIBO = P(p, "PRECIBO");
  PORIGEMPORTABILIDADE = P(p, "PORIGEMPORTABILIDADE");
}

// In spite of the name this is a plain INSERT with no update branch, so saving the same
// transaction twice asks for a second row. GetSQLPostgre returns the same text, so a change here
// reaches both.
std::string TnMoxSqleSocialTransacao::GetSQLMerge() const {
  return "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, OPERACAO, EVENTO, "
         "STATUS, TIPOENVIO, ORIGEMTRANSACAO, CODIGOUSUARIO, DATAHORALCTO, DATAENVIO, TIPOAMBIENTE, "
         "DATAINICIALENVIO, DATAINICIOVALIDADE, ORIGEMDADO, VERSAOLEIAUTEESOCIAL, RECIBO, ORIGEMPORTABILIDADE)\r\n"
         "VALUES (:PCODIGOEMPRESA, :PCODIGOESOCIALTRANSACAO, :PESCRITURACAO, :PDATA, :POPERACAO, :PEVENTO, :PSTATUS, "
         ":PTIPOENVIO, :PORIGEMTRANSACAO, :PCODIGOUSUARIO, :PDATAHORALCTO, :PDATAENVIO, :PTIPOAMBIENTE, "
         ":PDATAINICIALENVIO, :PDATAINICIOVALIDADE, :PORIGEMDADO, :PVERSAOLEIAUTEESOCIAL, :PRECIBO, "
         ":PORIGEMPORTABILIDADE)";
}

// Twelve of the nineteen parameters go to the null check. Operation, origin of the transaction,
// entry time, first sending date, start of validity, receipt and portability origin are left out.
bool TnMoxSqleSocialTransacao::Validar(TnMoxParESocialTransacao& p) {
  return ValidarParametrosNulos({p.PCODIGOEMPRESA, p.PCODIGOESOCIALTRANSACAO, p.PESCRITURACAO, p.PDATA, p.PDATAENVIO,
                                 p.PEVENTO, p.PTIPOENVIO, p.PCODIGOUSUARIO, p.PSTATUS, p.PTIPOAMBIENTE,
                                 p.PORIGEMDADO, p.PVERSAOLEIAUTEESOCIAL});
}

// The values that differ per event come from the caller, while bookkeeping, operation, sending
// type, data origin and portability origin are fixed numbers here. The result of Executar is
// returned unchanged, so the caller must test it.
std::int64_t TnMoxSqleSocialTransacao::Salvar(std::int64_t codigoEmpresa, std::int64_t codigoTransacao,
                                              const std::string& codigoEvento, const std::string& origem,
                                              int codigoUsuario, pl::TneSocialTipoAmbiente ambiente,
                                              pl::TDateTime dataHoraLcto, pl::TDateTime dataInicialEnvio,
                                              pl::TDateTime dataEnvio, pl::TDateTime dataInicioAtividade,
                                              int versaoEsocial, const std::string& recibo,
                                              pl::TDateTime data) {
  return Executar([&](TnMoxParESocialTransacao& p) {
    Inteiro64(p.PCODIGOEMPRESA, codigoEmpresa);
    Inteiro64(p.PCODIGOESOCIALTRANSACAO, codigoTransacao);
    Inteiro(p.PESCRITURACAO, 1);
    // A data of 0 means "not given" and falls back to the sending date. With dataEnvio 45000.75
    // and no data, DATA gets 45000 while DATAENVIO keeps 45000.75.
    Data(p.PDATA, data != 0 ? data : dataEnvio);
    Inteiro(p.POPERACAO, 1);
    Texto(p.PEVENTO, codigoEvento);
    Inteiro(p.PSTATUS, static_cast<int>(pl::TneSocialStatusTransacao::nstProcessado));
    Inteiro(p.PTIPOENVIO, 2);
    Texto(p.PORIGEMTRANSACAO, origem);
    Inteiro(p.PCODIGOUSUARIO, codigoUsuario);
    DataHora(p.PDATAHORALCTO, dataHoraLcto);
    DataHora(p.PDATAENVIO, dataEnvio);
    // The environment is translated by EnumToValue, whereas the status above is cast straight from
    // its enum; the two conversions are not interchangeable.
    Inteiro(p.PTIPOAMBIENTE, pl::TneSocialTipoAmbienteEnum::EnumToValue(ambiente));
    DataHora(p.PDATAINICIALENVIO, dataInicialEnvio);
    // The column for the start of validity is fed from the activity start date, the argument whose
    // name differs from its column.
    DataHora(p.PDATAINICIOVALIDADE, dataInicioAtividade);
    Inteiro(p.PORIGEMDADO, 3);
    // The only parameter typed as a small integer. The helpers above do not cover that type, so
    // type and value are set by hand.
    p.PVERSAOLEIAUTEESOCIAL->SetDataType(pl::ftSmallint);
    p.PVERSAOLEIAUTEESOCIAL->SetAsInteger(versaoEsocial);
    Texto(p.PRECIBO, recibo);
    Inteiro(p.PORIGEMPORTABILIDADE, 1);
  });
}

// --- ESOCIALDADOSS2206: job, schedule and salary --------------------------------------

void TnMoxParESocialTransacaoS2206::Mapear(pl::TParams& p) {
  PCODIGOEMPRESA = P(p, "PCODIGOEMPRESA");
  PCODIGOESOCIALTRANSACAO = P(p, "PCODIGOESOCIALTRANSACAO");
  PCODIGOFUNCCONTR = P(p, "PCODIGOFUNCCONTR");
  PDATAINICIAL = P(p, "PDATAINICIAL");
}

std::string TnMoxSqleSocialTransacaoS2206::GetSQLMerge() const {
  // Leaves out the union columns, although the table is the same one the union writer below fills;
  // which class is used decides which columns a row carries.
  return "INSERT INTO ESOCIALDADOSS2206 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, DATAINICIAL)\r\n"
         "VALUES (:PCODIGOEMPRESA, :PCODIGOESOCIALTRANSACAO, :PCODIGOFUNCCONTR, :PDATAINICIAL)";
}

bool TnMoxSqleSocialTransacaoS2206::Validar(TnMoxParESocialTransacaoS2206& p) {
  return ValidarParametrosNulos({p.PCODIGOEMPRESA, p.PCODIGOESOCIALTRANSACAO, p.PCODIGOFUNCCONTR, p.PDATAINICIAL});
}

// codigoTransacao must be the code given to the header row, since it ties this row to it. The
// company code is written as 32 bits here but as 64 bits in the header.
std::int64_t TnMoxSqleSocialTransacaoS2206::Salvar(int codigoEmpresa, std::int64_t codigoTransacao,
                                                   int codigoFuncContr, pl::TDateTime dataInicial) {
  return Executar([&](TnMoxParESocialTransacaoS2206& p) {
    Inteiro(p.PCODIGOEMPRESA, codigoEmpresa);
    Inteiro64(p.PCODIGOESOCIALTRANSACAO, codigoTransacao);
    Inteiro(p.PCODIGOFUNCCONTR, codigoFuncContr);
    Data(p.PDATAINICIAL, dataInicial);
  });
}

// --- ESOCIALDADOSS2206: unions --------------------------------------------------------

void TnMoxParESocialTransacaoS2206Sind::Mapear(pl::TParams& p) {
  PCODIGOEMPRESA = P(p, "PCODIGOEMPRESA");
  PCODIGOESOCIALTRANSACAO = P(p, "PCODIGOESOCIALTRANSACAO");
  PCODIGOFUNCCONTR = P(p, "PCODIGOFUNCCONTR");
  PDATAINICIAL = P(p, "PDATAINICIAL");
  PSINDICALIZADO = P(p, "PSINDICALIZADO");
  PCODIGOSIND = P(p, "PCODIGOSIND");
  PDATAEFEITO = P(p, "PDATAEFEITO");
}

std::string TnMoxSqleSocialTransacaoS2206Sind::GetSQLMerge() const {
  // Same table as the writer above, with the three union columns added.
  return "INSERT INTO ESOCIALDADOSS2206 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, DATAINICIAL, "
         "SINDICALIZADO, CODIGOSIND, DATAEFEITO) VALUES (:PCODIGOEMPRESA, :PCODIGOESOCIALTRANSACAO, "
         ":PCODIGOFUNCCONTR, :PDATAINICIAL, :PSINDICALIZADO, :PCODIGOSIND, :PDATAEFEITO)";
}

// All seven parameters are checked, so a change without union data belongs to the shorter S-2206
// writer.
bool TnMoxSqleSocialTransacaoS2206Sind::Validar(TnMoxParESocialTransacaoS2206Sind& p) {
  return ValidarParametrosNulos({p.PCODIGOEMPRESA, p.PCODIGOESOCIALTRANSACAO, p.PCODIGOFUNCCONTR, p.PDATAINICIAL,
                                 p.PSINDICALIZADO, p.PCODIGOSIND, p.PDATAEFEITO});
}

// Both dates lose their time of day. dataInicial and dataEfeito have the same type, so swapping
// them would compile and put each in the other's column.
std::int64_t TnMoxSqleSocialTransacaoS2206Sind::Salvar(int codigoEmpresa, std::int64_t codigoTransacao,
                                                       int codigoFuncContr, pl::TDateTime dataInicial,
                                                       const std::string& sindicalizado, int codigoSind,
                                                       pl::TDateTime dataEfeito) {
  return Executar([&](TnMoxParESocialTransacaoS2206Sind& p) {
    Inteiro(p.PCODIGOEMPRESA, codigoEmpresa);
    Inteiro64(p.PCODIGOESOCIALTRANSACAO, codigoTransacao);
    Inteiro(p.PCODIGOFUNCCONTR, codigoFuncContr);
    Data(p.PDATAINICIAL, dataInicial);
    Texto(p.PSINDICALIZADO, sindicalizado);
    Inteiro(p.PCODIGOSIND, codigoSind);
    Data(p.PDATAEFEITO, dataEfeito);
  });
}

// --- ESOCIALDADOSS2230 ----------------------------------------------------------------

void TnMoxParESocialTransacaoS2230::Mapear(pl::TParams& p) {
  PCODIGOEMPRESA = P(p, "PCODIGOEMPRESA");
  PCODIGOESOCIALTRANSACAO = P(p, "PCODIGOESOCIALTRANSACAO");
  PCODIGOFUNCCONTR = P(p, "PCODIGOFUNCCONTR");
  PDATAAFAST = P(p, "PDATAAFAST");
  PSEQ = P(p, "PSEQ");
  PSTATUSENVIOESOCIAL = P(p, "PSTATUSENVIOESOCIAL");
}

std::string TnMoxSqleSocialTransacaoS2230::GetSQLMerge() const {
  return "INSERT INTO ESOCIALDADOSS2230 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, DATAAFAST, SEQ, "
         "STATUSENVIOESOCIAL) VALUES (:PCODIGOEMPRESA, :PCODIGOESOCIALTRANSACAO, :PCODIGOFUNCCONTR, :PDATAAFAST, "
         ":PSEQ, :PSTATUSENVIOESOCIAL)";
}

// Every column of the row is in the check, the sequence and the sending status included.
bool TnMoxSqleSocialTransacaoS2230::Validar(TnMoxParESocialTransacaoS2230& p) {
  return ValidarParametrosNulos({p.PCODIGOEMPRESA, p.PCODIGOESOCIALTRANSACAO, p.PCODIGOFUNCCONTR, p.PDATAAFAST,
                                 p.PSEQ, p.PSTATUSENVIOESOCIAL});
}

// Unlike the header's status, which is fixed, the sending status is chosen by the caller. seq and
// statusEnvioeSocial are neighbouring ints, so the order of the arguments matters.
std::int64_t TnMoxSqleSocialTransacaoS2230::Salvar(int codigoEmpresa, std::int64_t codigoTransacao,
                                                   int codigoFuncContr, pl::TDateTime dataAfast, int seq,
                                                   int statusEnvioeSocial) {
  return Executar([&](TnMoxParESocialTransacaoS2230& p) {
    Inteiro(p.PCODIGOEMPRESA, codigoEmpresa);
    Inteiro64(p.PCODIGOESOCIALTRANSACAO, codigoTransacao);
    Inteiro(p.PCODIGOFUNCCONTR, codigoFuncContr);
    Data(p.PDATAAFAST, dataAfast);
    Inteiro(p.PSEQ, seq);
    Inteiro(p.PSTATUSENVIOESOCIAL, statusEnvioeSocial);
  });
}

// --- ESOCIALDADOSS2205 ----------------------------------------------------------------

void TnMoxParESocialTransacaoS2205::Mapear(pl::TParams& p) {
  PCODIGOEMPRESA = P(p, "PCODIGOEMPRESA");
  PCODIGOESOCIALTRANSACAO = P(p, "PCODIGOESOCIALTRANSACAO");
  PCODIGOFUNCCONTR = P(p, "PCODIGOFUNCCONTR");
}

std::string TnMoxSqleSocialTransacaoS2205::GetSQLMerge() const {
  // The row carries only the three codes and no date, so it holds nothing about when the change
  // took effect.
  return "INSERT INTO ESOCIALDADOSS2205 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES "
         "(:PCODIGOEMPRESA, :PCODIGOESOCIALTRANSACAO, :PCODIGOFUNCCONTR)";
}

bool TnMoxSqleSocialTransacaoS2205::Validar(TnMoxParESocialTransacaoS2205& p) {
  return ValidarParametrosNulos({p.PCODIGOEMPRESA, p.PCODIGOESOCIALTRANSACAO, p.PCODIGOFUNCCONTR});
}

std::int64_t TnMoxSqleSocialTransacaoS2205::Salvar(int codigoEmpresa, std::int64_t codigoTransacao,
                                                   int codigoFuncContr) {
  return Executar([&](TnMoxParESocialTransacaoS2205& p) {
    Inteiro(p.PCODIGOEMPRESA, codigoEmpresa);
    Inteiro64(p.PCODIGOESOCIALTRANSACAO, codigoTransacao);
    Inteiro(p.PCODIGOFUNCCONTR, codigoFuncContr);
  });
}

// --- ESOCIALDADOSS2220 / ESOCIALDADOSS2221 ----------------------------------------------

void TnMoxParESocialTransacaoS2220eS2221::Mapear(pl::TParams& p) {
  PCODIGOEMPRESA = P(p, "PCODIGOEMPRESA");
  PCODIGOESOCIALTRANSACAO = P(p, "PCODIGOESOCIALTRANSACAO");
  PCODIGOFUNCCONTR = P(p, "PCODIGOFUNCCONTR");
  PCODIGOEXAMEMED = P(p, "PCODIGOEXAMEMED");
  PDATAEXAME = P(p, "PDATAEXAME");
}

TnMoxSqleSocialTransacaoS2220eS2221::TnMoxSqleSocialTransacaoS2220eS2221(int codigoExameMed)
    : FCodigoExameMedico(codigoExameMed) {
  // The kind is read from the database each time an object is built, and the table then stays
  // fixed for the life of the object.
  const pl::Variant v = pl::nDMSQLDataSet().PegarValorCampo("EXAMEMEDICO", "TIPOEXAMEMED",
                                                            "CODIGOEXAMEMED = " + std::to_string(codigoExameMed));
  // A cleared value, as for a null kind, becomes 0 before the comparison.
  const int tipo = v.IsClear() ? 0 : v.AsInteger();
  bool toxicologico = false;
  // These are positions in IntExameMedico, not stored kinds: the entry found at each position is
  // what TIPOEXAMEMED is compared with.
  for (int ordinal : {5, 6, 9, 10}) {
    const int codigo = pl::IntExameMedico[static_cast<std::size_t>(ordinal)];
    // Both sides must lie within 0 to 255, so a kind of -1 or 300 matches none of the four and
    // leaves the S-2220 table chosen.
    if (codigo <= 255 && tipo >= 0 && tipo <= 255 && codigo == tipo) toxicologico = true;
  }
  tabela_ = toxicologico ? "ESOCIALDADOSS2221" : "ESOCIALDADOSS2220";
  // Must come after tabela_ is set, because GetSQLMerge puts that name in the statement; text
  // built earlier would have no table name.
  Construir();
}

std::string TnMoxSqleSocialTransacaoS2220eS2221::GetSQLMerge() const {
  // One text serves both tables, so a column added here has to exist in ESOCIALDADOSS2220 and
  // ESOCIALDADOSS2221 alike.
  return "INSERT INTO " + tabela_ +
         " (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME) VALUES ( "
         ":PCODIGOEMPRESA, :PCODIGOESOCIALTRANSACAO, :PCODIGOFUNCCONTR, :PCODIGOEXAMEMED, :PDATAEXAME);";
}

bool TnMoxSqleSocialTransacaoS2220eS2221::Validar(TnMoxParESocialTransacaoS2220eS2221& p) {
  return ValidarParametrosNulos({p.PCODIGOEMPRESA, p.PCODIGOESOCIALTRANSACAO, p.PCODIGOFUNCCONTR, p.PCODIGOEXAMEMED,
                                 p.PDATAEXAME});
}

// codigoExameMed is written as given and does not choose the table again. It should be the exam
// the object was built for; one of another kind would land in the table picked for the first.
std::int64_t TnMoxSqleSocialTransacaoS2220eS2221::Salvar(int codigoEmpresa, std::int64_t codigoTransacao,
                                                         int codigoFuncContr, int codigoExameMed,
                                                         pl::TDateTime dataExame) {
  return Executar([&](TnMoxParESocialTransacaoS2220eS2221& p) {
    Inteiro(p.PCODIGOEMPRESA, codigoEmpresa);
    Inteiro64(p.PCODIGOESOCIALTRANSACAO, codigoTransacao);
    Inteiro(p.PCODIGOFUNCCONTR, codigoFuncContr);
    Inteiro(p.PCODIGOEXAMEMED, codigoExameMed);
    Data(p.PDATAEXAME, dataExame);
  });
}

}  // namespace staffdesk
