#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialDesligamentos.h"

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

double SegundosProcessamento(pl::TDateTime d) { return std::floor(d * 86400.0 + 1e-6); }

namespace {

using Comando = std::pair<std::string, std::vector<pl::Variant>>;

pl::Variant Data(const pl::Variant& v) {
  return v.IsClear() ? pl::Variant::Null() : pl::Variant::FromDate(std::floor(v.AsDateTime()));
}

int Inteiro(const std::string& s) {
  int v = 0;
  return pl::TryStrToInt(pl::Trim(s), v) ? v : 0;
}

bool Existe(const std::string& tabela, const std::string& condicao, const std::vector<pl::Variant>& valores) {
  return !pl::ExecutarSQL("SELECT 1 AS EXISTE FROM " + tabela + " WHERE " + condicao, pl::Variant(valores))->Eof();
}

// Update of the row under the key when one exists (as found before this
// event is written; not looked up when `novo`), otherwise insert.
void Filho(std::vector<Comando>& comandos, const std::string& tabela, const std::vector<std::string>& chaves,
           const std::vector<pl::Variant>& valoresChave, const std::vector<std::string>& outras,
           const std::vector<pl::Variant>& valoresOutras, bool novo) {
  std::string condicao;
  for (std::size_t i = 0; i < chaves.size(); ++i)
    condicao += (i ? " AND " : "") + chaves[i] + " = :K" + std::to_string(i);
  if (!novo && Existe(tabela, condicao, valoresChave)) {
    if (outras.empty()) return;  // the key columns only: the row already says it all
    std::string sets;
    for (std::size_t i = 0; i < outras.size(); ++i) sets += (i ? ", " : "") + outras[i] + " = :V" + std::to_string(i);
    std::vector<pl::Variant> v = valoresOutras;
    v.insert(v.end(), valoresChave.begin(), valoresChave.end());
    comandos.push_back({"UPDATE " + tabela + " SET " + sets + " WHERE " + condicao, v});
    return;
  }
  std::string colunas, marcas;
  std::vector<pl::Variant> v = valoresChave;
  v.insert(v.end(), valoresOutras.begin(), valoresOutras.end());
  std::vector<std::string> todas = chaves;
  todas.insert(todas.end(), outras.begin(), outras.end());
  for (std::size_t i = 0; i < todas.size(); ++i) {
    colunas += (i ? ", " : "") + todas[i];
    marcas += (i ? ", :C" : ":C") + std::to_string(i);
  }
  comandos.push_back({"INSERT INTO " + tabela + " (" + colunas + ") VALUES (" + marcas + ")", v});
}

// The event's statements: the main row inserted, or updated when staged
// (a stored one processed at the same second or later, or already in the
// payroll, refuses it, raising), and each child row updated on its key
// when staged, inserted otherwise. `novo`: nothing staged, nothing looked up.
std::vector<Comando> Comandos(const TnMoxImportacaoESocialDesligamentos& r, bool novo) {
  std::vector<Comando> comandos;
  const std::vector<pl::Variant> chave{r.CodigoEmpresa, r.CPFTrabalhador, r.Matricula};
  std::unique_ptr<pl::TnClientDataSet> atual;
  if (!novo)
    atual = pl::ExecutarSQL("SELECT DTHORAPROCESSAMENTO, STATUSDESLIG FROM IMPXMLDESLIG WHERE CODIGOEMPRESA = :E "
                            "AND CPFTRAB = :C AND MATRICULA = :M",
                            pl::Variant(chave));
  const std::vector<std::string> colunas{
      "CODIGOEMPRESA", "IDEVENTO",       "CPFTRAB",        "INDRETIF",    "MATRICULA",   "MTVDESLIG",
      "DTDESLIG",      "DTAVPRV",        "INDPAGTOAPI",    "DTPROJFIMAPI", "PENSALIM",   "NRPROCTRAB",
      "OBSERVACAO",    "DTFIMQUAR",      "INDREMUN",       "DTFIMREMUN",  "DTTERM",      "RECIBO",
      "PERCALIMENT",   "VRALIM",         "SUCESSAOTPINSC", "SUCESSAONRINSC", "NOVOCPF",  "ESTABNRINSC",
      "GRAUEXP",       "INDSIMPLES",     "IDEADCDTACCONV", "IDEADCTPACCONV", "IDEADCDCDSC", "NRRECIBO",
      "ESOCIALVERSAO", "SEQIMPORTACAO",  "DTHORAPROCESSAMENTO"};
  const std::vector<pl::Variant> valores{
      r.CodigoEmpresa, r.IdEvento, r.CPFTrabalhador, r.IndRetificacao, r.Matricula, r.MotivoDeslig, Data(r.DataDeslig),
      Data(r.DataAvisoPrev), r.IndPagtoAvisoPrev, Data(r.DataProjFimAvisoPrev), r.PensaoAlimenticia, r.NumeroProcTrab,
      r.Observacao, Data(r.DataFimQuarentena), r.IndRemun, Data(r.DataFimRemun), Data(r.DataTerminoContrato), r.ReciboESocial,
      r.PercAliment, r.VrAlim, r.SucessaoTpInsc, r.SucessaoNrInsc, r.NovoCpf, r.EstabNrInsc, r.GrauExp, r.IndSimples,
      r.IdeAdcDtaCconv, r.IdeAdcTpaCconv, r.IdeAdcDsc, r.NrRecibo, pl::TneSocialVersaoLeiauteEnum::EnumToValue(r.VersaoLeiaute),
      r.SequenciaImportacao,
      r.DataHoraProcessamento.IsClear() ? pl::Variant::Null() : pl::Variant::FromDate(r.DataHoraProcessamento.AsDateTime())};
  if (novo || atual->Eof()) {
    std::string nomes, marcas;
    for (std::size_t i = 0; i < colunas.size(); ++i) {
      nomes += (i ? ", " : "") + colunas[i];
      marcas += (i ? ", :C" : ":C") + std::to_string(i);
    }
    comandos.push_back({"INSERT INTO IMPXMLDESLIG (" + nomes + ") VALUES (" + marcas + ")", valores});
  } else {
    const pl::TField* f = atual->FieldByName("DTHORAPROCESSAMENTO");
    const double processamento =
        r.DataHoraProcessamento.IsClear() ? -1 : SegundosProcessamento(r.DataHoraProcessamento.AsDateTime());
    if (!f->IsNull() && SegundosProcessamento(f->AsDateTime()) >= processamento)
      throw pl::Exception(
          " Pois foi identificado outro XML para este Desligamento com data/hora de processamento igual ou superior.");
    if (atual->FieldByName("STATUSDESLIG")->AsInteger() == 4)
      throw pl::Exception(" O registro já possuiu um cadastrado que foi gravado no sistema.");
    std::string sets;
    for (std::size_t i = 0; i < colunas.size(); ++i) sets += (i ? ", " : "") + colunas[i] + " = :C" + std::to_string(i);
    std::vector<pl::Variant> v = valores;
    v.insert(v.end(), chave.begin(), chave.end());
    comandos.push_back(
        {"UPDATE IMPXMLDESLIG SET " + sets + " WHERE CODIGOEMPRESA = :KE AND CPFTRAB = :KC AND MATRICULA = :KM", v});
  }
  for (const TDetVerbas& d : r.ListaDetVerbas)
    Filho(comandos, "IMPXMLDESLIGDETVERB", {"CODIGOEMPRESA", "IDEVENTO", "CPFTRAB", "CODLOTACAO", "CODRUBR"},
          {d.CodigoEmpresa, d.IdEvento, d.CPFTrab, d.CodLotacao, d.CodRubr},
          {"IDETABRUBR", "QTDRUBR", "FATORRUBR", "VRRUBR", "INDAPURIR"},
          {d.IdeTabRubr, d.QtdRubr, d.FatorRubr, d.VrRubr, d.IndApurIr}, novo);
  for (const TDescFolha& d : r.ListaDescFolha)
    Filho(comandos, "IMPXMLDESLIGDESCFOLHA", {"CODIGOEMPRESA", "TPDESC", "INSTFINANC", "NRDOC"},
          {d.CodigoEmpresa, d.TpDesc, Inteiro(d.InstFinanc), d.NrDoc}, {"OBSERVACAO"}, {d.Observacao}, novo);
  for (const TIntermitente& d : r.ListaIntermitente)
    Filho(comandos, "IMPXMLDESLIGINTERMIT", {"CODIGOEMPRESA", "IDEVENTO", "CPFTRAB", "DIA"},
          {d.CodigoEmpresa, d.IdEvento, d.CPFTrab, d.Dia}, {"HRSTRAB"}, {d.HrsTrab}, novo);
  for (const TIdePeriodo& d : r.ListaTIdePeriodo)
    Filho(comandos, "IMPXMLDESLIGIDEPERIOD", {"CODIGOEMPRESA", "IDEVENTO", "CPFTRAB", "PERREF"},
          {d.CodigoEmpresa, d.IdEvento, d.CPFTrab, d.PerRef}, {}, {}, novo);
  for (const TConsigFGTS& d : r.ListaTConsigFGTS)
    Filho(comandos, "IMPXMLDESLIGCONFGTS", {"CODIGOEMPRESA", "IDEVENTO", "CPFTRAB", "INSCONSIG", "NRCONTR"},
          {d.CodigoEmpresa, d.IdEvento, d.CPFTrab, d.InsConsig, d.NrContr}, {}, {}, novo);
  return comandos;
}

}  // namespace

bool TnMoxImportacaoESocialDesligamentos::PersistirDados() {
  return GravarEmTransacao([&] {
    for (const auto& [sql, v] : Comandos(*this, false)) pl::ExecutarSQLDireto(sql, pl::Variant(v));
  });
}

std::vector<TnMoxImportacaoESocialDesligamentos*> TnMoxImportacaoESocialDesligamentos::GravarEmBloco(
    const std::vector<TnMoxImportacaoESocialDesligamentos*>& registros) {
  using R = TnMoxImportacaoESocialDesligamentos;
  using Chaves = std::vector<std::pair<int, std::string>>;
  // New: no staged termination of the worker, no staged child row of the
  // event (nor another record of the block sharing either); a record with
  // payroll deductions, whose key is not the event's, goes the one-by-one way.
  std::vector<R*> novos;
  for (R* r : registros)
    if (r->ListaDescFolha.empty()) novos.push_back(r);
  novos = RegistrosNovos(novos, "SELECT CPFTRAB FROM IMPXMLDESLIG WHERE CODIGOEMPRESA = :E AND CPFTRAB IN (",
                         [](const R& r) { return Chaves{{r.CodigoEmpresa, r.CPFTrabalhador}}; });
  auto filhos = [&](const char* tabela, auto lista) {
    novos = RegistrosNovos(novos,
                           std::string("SELECT IDEVENTO FROM ") + tabela +
                               " WHERE CODIGOEMPRESA = :E AND IDEVENTO IN (",
                           [&](const R& r) {
                             Chaves c;
                             for (const auto& d : r.*lista) c.emplace_back(d.CodigoEmpresa, d.IdEvento);
                             return c;
                           });
  };
  filhos("IMPXMLDESLIGDETVERB", &R::ListaDetVerbas);
  filhos("IMPXMLDESLIGINTERMIT", &R::ListaIntermitente);
  filhos("IMPXMLDESLIGIDEPERIOD", &R::ListaTIdePeriodo);
  filhos("IMPXMLDESLIGCONFGTS", &R::ListaTConsigFGTS);
  // One prepared statement per text, in the order the texts first come.
  std::vector<std::string> textos;
  std::map<std::string, std::vector<std::vector<pl::Variant>>> linhas;
  for (const R* r : novos)
    for (auto& [sql, v] : Comandos(*r, true)) {
      auto& l = linhas[sql];
      if (l.empty()) textos.push_back(sql);
      l.push_back(std::move(v));
    }
  for (const std::string& sql : textos) pl::ExecutarSQLLote(sql, linhas[sql]);
  return novos;
}

}  // namespace staffdesk
