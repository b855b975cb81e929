#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialDesligamentos.h"

#include <cmath>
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
// event is written), otherwise insert.
void Filho(std::vector<Comando>& comandos, const std::string& tabela, const std::vector<std::string>& chaves,
           const std::vector<pl::Variant>& valoresChave, const std::vector<std::string>& outras,
           const std::vector<pl::Variant>& valoresOutras) {
  std::string condicao;
  for (std::size_t i = 0; i < chaves.size(); ++i)
    condicao += (i ? " AND " : "") + chaves[i] + " = :K" + std::to_string(i);
  if (Existe(tabela, condicao, valoresChave)) {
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

}  // namespace

bool TnMoxImportacaoESocialDesligamentos::PersistirDados() {
  return GravarEmTransacao([&] {
    std::vector<Comando> comandos;
    const std::vector<pl::Variant> chave{CodigoEmpresa, CPFTrabalhador, Matricula};
    auto atual = pl::ExecutarSQL("SELECT DTHORAPROCESSAMENTO, STATUSDESLIG FROM IMPXMLDESLIG WHERE CODIGOEMPRESA = :E "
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
        CodigoEmpresa, IdEvento, CPFTrabalhador, IndRetificacao, Matricula, MotivoDeslig, Data(DataDeslig),
        Data(DataAvisoPrev), IndPagtoAvisoPrev, Data(DataProjFimAvisoPrev), PensaoAlimenticia, NumeroProcTrab,
        Observacao, Data(DataFimQuarentena), IndRemun, Data(DataFimRemun), Data(DataTerminoContrato), ReciboESocial,
        PercAliment, VrAlim, SucessaoTpInsc, SucessaoNrInsc, NovoCpf, EstabNrInsc, GrauExp, IndSimples,
        IdeAdcDtaCconv, IdeAdcTpaCconv, IdeAdcDsc, NrRecibo, pl::TneSocialVersaoLeiauteEnum::EnumToValue(VersaoLeiaute),
        SequenciaImportacao,
        DataHoraProcessamento.IsClear() ? pl::Variant::Null() : pl::Variant::FromDate(DataHoraProcessamento.AsDateTime())};
    if (atual->Eof()) {
      std::string nomes, marcas;
      for (std::size_t i = 0; i < colunas.size(); ++i) {
        nomes += (i ? ", " : "") + colunas[i];
        marcas += (i ? ", :C" : ":C") + std::to_string(i);
      }
      comandos.push_back({"INSERT INTO IMPXMLDESLIG (" + nomes + ") VALUES (" + marcas + ")", valores});
    } else {
      const pl::TField* f = atual->FieldByName("DTHORAPROCESSAMENTO");
      const double novo = DataHoraProcessamento.IsClear() ? -1 : SegundosProcessamento(DataHoraProcessamento.AsDateTime());
      if (!f->IsNull() && SegundosProcessamento(f->AsDateTime()) >= novo)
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
    for (const TDetVerbas& d : ListaDetVerbas)
      Filho(comandos, "IMPXMLDESLIGDETVERB", {"CODIGOEMPRESA", "IDEVENTO", "CPFTRAB", "CODLOTACAO", "CODRUBR"},
            {d.CodigoEmpresa, d.IdEvento, d.CPFTrab, d.CodLotacao, d.CodRubr},
            {"IDETABRUBR", "QTDRUBR", "FATORRUBR", "VRRUBR", "INDAPURIR"},
            {d.IdeTabRubr, d.QtdRubr, d.FatorRubr, d.VrRubr, d.IndApurIr});
    for (const TDescFolha& d : ListaDescFolha)
      Filho(comandos, "IMPXMLDESLIGDESCFOLHA", {"CODIGOEMPRESA", "TPDESC", "INSTFINANC", "NRDOC"},
            {d.CodigoEmpresa, d.TpDesc, Inteiro(d.InstFinanc), d.NrDoc}, {"OBSERVACAO"}, {d.Observacao});
    for (const TIntermitente& d : ListaIntermitente)
      Filho(comandos, "IMPXMLDESLIGINTERMIT", {"CODIGOEMPRESA", "IDEVENTO", "CPFTRAB", "DIA"},
            {d.CodigoEmpresa, d.IdEvento, d.CPFTrab, d.Dia}, {"HRSTRAB"}, {d.HrsTrab});
    for (const TIdePeriodo& d : ListaTIdePeriodo)
      Filho(comandos, "IMPXMLDESLIGIDEPERIOD", {"CODIGOEMPRESA", "IDEVENTO", "CPFTRAB", "PERREF"},
            {d.CodigoEmpresa, d.IdEvento, d.CPFTrab, d.PerRef}, {}, {});
    for (const TConsigFGTS& d : ListaTConsigFGTS)
      Filho(comandos, "IMPXMLDESLIGCONFGTS", {"CODIGOEMPRESA", "IDEVENTO", "CPFTRAB", "INSCONSIG", "NRCONTR"},
            {d.CodigoEmpresa, d.IdEvento, d.CPFTrab, d.InsConsig, d.NrContr}, {}, {});
    for (const auto& [sql, v] : comandos) pl::ExecutarSQLDireto(sql, pl::Variant(v));
  });
}

}  // namespace staffdesk
