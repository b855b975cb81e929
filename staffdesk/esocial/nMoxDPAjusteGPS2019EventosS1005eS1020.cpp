// One-off correction of January 2020: the establishments (S-1005) and tax
// lotações (S-1020) whose GPS table has data from 2020 on get their table
// event with the first such date as validity, rectifying the processed one
// of 1 January 2020 where it exists.
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"

namespace staffdesk {

namespace {

// Handed to GravarOperacao with each event of both blocks as the text of its origin.
const char kOrigemGPS[] = "Geração manual pelo processo TnMoxDPAjusteGPS2019EventosS1005eS1020";

}  // namespace

// The form takes either a processing group or an interval of companies, ValidarDado bars late
// runs, and Executar asks for confirmation and then calls Bloco once for S-1005 and once for
// S-1020. The two calls differ only in event, table and SQL. Both texts must return DATAINICIAL
// and CODIGOESOCIALTRANSACAO, which Bloco reads by name.
class TnMoxDPAjusteGPS2019EventosS1005eS1020 : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários\\100 Correção";
    a.SetCaption("Ajustar Eventos S-1005 e S-1020 da GPS");
    a.MenuIndex = 280;
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    // A value that is empty or not a number becomes 0, and then the company field is left as it
    // was.
    const int ativa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
    if (ativa > 0) SetControlValues("pEmpresa", std::to_string(ativa));
  }
  // Keeps group and company mutually exclusive. With a group chosen, the company field is neither
  // required nor enabled, and its value is cleared so that it cannot narrow the group unseen. Once
  // the group is emptied, the company is required again.
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override {
    if (item.Alias != "pCodigoGrupoProc") return;
    const bool semGrupo = pl::Trim(Param("pCodigoGrupoProc")).empty();
    EdRequiredField("pEmpresa", semGrupo);
    EdEnabledField("pEmpresa", semGrupo);
    if (!semGrupo && !pl::Trim(Param("pEmpresa")).empty()) SetControlValues("pEmpresa", "");
  }
  void ValidarDado() override {
    TnDMDovodOroza::ValidarDado();
    // 31 January 2020 itself still passes; from 1 February on the run is refused, with the error
    // tied to the company field.
    if (pl::DataAtual() > pl::EncodeDate(2020, 1, 31))
      throw pl::EnParam(Item("pEmpresa"), "Este processo não pode ser executado após o dia 31/01/2020.");
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    // The answer is compared with the position of the button: 0 is "Sim", and any other result
    // ends the run before anything is written.
    if (pl::nMessageDlg("Confirma a geração dos eventos S-1005 e S-1020 da GPS?", pl::mtConfirmation,
                        {"Sim", "Não"}) != 0) {
      MsgTree(pl::ntMsgAviso, "Processo abortado pelo usuário.");
      return;
    }
    pl::TnFraProgresso progresso;
    progresso.MostrarMultiplo();
    progresso.ConfigurarProgressoTotal(1, "Geração dos eventos S-1005 e S-1020 da GPS");
    // Both queries place this condition directly between AND and GROUP BY, and it names the GPS
    // alias, so each of them must keep GPS as a table alias. An empty group code is passed as 0.
    const std::string empresas = pl::FilterInterval(
        "GPS.CODIGOEMPRESA",
        pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0), pl::Trim(Param("pEmpresa"))),
        pl::tiNumeric, 0, false);
    // The conditions on T stand in its ON clause, not in the WHERE, so an establishment without a
    // matching transaction still comes out, with a null code. The join to D is an inner one: an
    // establishment with no S-1005 data is passed over. Grouping gives one row for each
    // establishment with its earliest date, so tables starting on 1 January and 1 March 2020 give
    // 1 January.
    Bloco("S-1005", "ESTAB",
          "SELECT X.CODIGOEMPRESA, X.CODIGOESTAB, X.INSCRFEDERAL, X.INSCRCAEPF, X.SOCIEDADECONTAPARTICIPACAO, "
          "MIN(GPS.DATAINICIAL) AS DATAINICIAL, MIN(GPS.DATAINICIAL) AS DATAESPECIFICAEVENTO, "
          "MIN(T.CODIGOESOCIALTRANSACAO) AS CODIGOESOCIALTRANSACAO FROM GPS JOIN CFGESTABMOX C ON C.CODIGOEMPRESA = "
          "GPS.CODIGOEMPRESA AND C.CODIGOTABGPS = GPS.CODIGOTABGPS JOIN ESTAB X ON X.CODIGOEMPRESA = C.CODIGOEMPRESA "
          "AND X.CODIGOESTAB = C.CODIGOESTAB JOIN ESOCIALDADOSS1005 D ON D.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
          "D.CODIGOESTAB = X.CODIGOESTAB LEFT JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
          "T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO AND T.EVENTO = 'S-1005' AND T.STATUS IN (8, 15) AND "
          "T.DATAINICIOVALIDADE = :DATABASE WHERE GPS.DATAINICIAL >= :DATABASE AND " +
              empresas +
              " GROUP BY X.CODIGOEMPRESA, X.CODIGOESTAB, X.INSCRFEDERAL, X.INSCRCAEPF, X.SOCIEDADECONTAPARTICIPACAO "
              "ORDER BY X.CODIGOEMPRESA, X.CODIGOESTAB");
    // Follows the same pattern, but LOTACAO holds its GPS table code itself, so no configuration
    // table stands between them. This block runs even when the S-1005 one failed, since Bloco
    // reports its errors instead of passing them on.
    Bloco("S-1020", "LOTACAO",
          "SELECT X.CODIGOLOTACAO, X.CODIGOEMPRESA, X.CODIGOOUTEMP, X.TIPOLOTACAO, X.CODIGOTABGPS, X.CODIGOOUTEMP AS "
          "CODIGOOUTEMP2, X.TIPOLOTACAO AS TIPOLOTACAO2, MIN(GPS.DATAINICIAL) AS DATAINICIAL, MIN(GPS.DATAINICIAL) AS "
          "DATAESPECIFICAEVENTO, MIN(T.CODIGOESOCIALTRANSACAO) AS CODIGOESOCIALTRANSACAO FROM GPS JOIN LOTACAO X ON "
          "X.CODIGOEMPRESA = GPS.CODIGOEMPRESA AND X.CODIGOTABGPS = GPS.CODIGOTABGPS JOIN ESOCIALDADOSS1020 D ON "
          "D.CODIGOEMPRESA = X.CODIGOEMPRESA AND D.CODIGOLOTACAO = X.CODIGOLOTACAO LEFT JOIN ESOCIALTRANSACAO T ON "
          "T.CODIGOEMPRESA = D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO AND T.EVENTO = "
          "'S-1020' AND T.STATUS IN (8, 15) AND T.DATAINICIOVALIDADE = :DATABASE WHERE GPS.DATAINICIAL >= "
          ":DATABASE AND " +
              empresas +
              " GROUP BY X.CODIGOLOTACAO, X.CODIGOEMPRESA, X.CODIGOOUTEMP, X.TIPOLOTACAO, X.CODIGOTABGPS ORDER BY "
              "X.CODIGOEMPRESA, X.CODIGOLOTACAO");
  }

 private:
  // One event for each row; a failing row ends the block, the rows before
  // it keep their events.
  void Bloco(const char* evento, const char* tabela, const std::string& sql) {
    try {
      // The single value serves both uses of :DATABASE: the lower limit of the GPS dates and the
      // validity date that an existing transaction must have.
      auto ds = pl::ExecutarSQL(sql, pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1))}));
      for (ds->First(); !ds->Eof(); ds->Next()) {
        // MIN skips nulls, so the code is null only when no transaction matched. That row becomes
        // an inclusion; a row with a code becomes a rectification.
        const auto op = ds->FieldByName("CODIGOESOCIALTRANSACAO")->IsNull()
                            ? pl::TneSocialTipoOperacao::ntoInclusao
                            : pl::TneSocialTipoOperacao::ntoRetificacao;
        // Created inside the loop so that each row has a savepoint of its own. Liberar is reached
        // only when GravarOperacao returned without throwing.
        pl::TSavePoint sp;
        // Receives the dataset placed on the current row, not single values, so the columns it can
        // read are those of the SELECT lists above. DateOf drops the time of day from the validity
        // date.
        pl::eSocialMox().GravarOperacao(*ds, tabela, evento, op,
                                        pl::DateOf(ds->FieldByName("DATAINICIAL")->AsDateTime()), kOrigemGPS);
        sp.Liberar();
      }
      // Also shown when the query returned no rows, as the loop then simply does not run.
      MsgTree(pl::ntMsgConfirmacao, std::string("Geração dos Eventos ") + evento + " da GPS realizada com sucesso.");
    } catch (const std::exception& e) {
      MsgTree(pl::ntMsgErro, std::string("Houve um erro  na Geração dos Eventos ") + evento + ": " + e.what());
    }
  }

  static const pl::ParamItemDef Form[];
};

// The company starts out as required, which fits a form opened with no group;
// npqDovodOrozaParamChange switches that later. Its aliases are the names used in Param and
// SetControlValues, so they must change together.
const pl::ParamItemDef TnMoxDPAjusteGPS2019EventosS1005eS1020::Form[] = {
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CODIGOGRUPOPROC",
     .Hint = "Código do Grupo de Processamento"},
    {.Alias = "pEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .ConsultMultSelect = true,
     .Hint = "Código da Empresa", .Requerid = true, .Tipo = pl::TnTipoValor::Intervalo},
};
// Defined after Form because the class declares the array without a size, and a span can be made
// from it only once the size is known. The array is static, so the span stays valid.
std::span<const pl::ParamItemDef> TnMoxDPAjusteGPS2019EventosS1005eS1020::FormParams() const { return Form; }

}  // namespace staffdesk

// Stands outside the namespace, hence the qualified class name.
PL_REGISTER_CLASS(staffdesk::TnMoxDPAjusteGPS2019EventosS1005eS1020);
