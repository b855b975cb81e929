// Persistence of the staged S-1299 closings: each ticked closing is recorded
// as an S-1299 transaction (or takes the transaction of its receipt), closes
// the calculation periods of its competence and is marked 4, each row in its
// own database transaction.
#include <exception>
#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/persistence/nMoxDPPersistenciaImpXMLBase.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacao.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacaoPersistencia.h"

namespace staffdesk {

namespace {

// Reads a field as an integer with 0 as the fallback, both for NULL and for a value that does not
// convert. CarregarLinhas relies on that 0 to recognise a closing that has no stored status yet.
int InteiroCampo(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : pl::VarToIntDef(f->AsVariant(), 0);
}

// COMPET turns the period text into the first day of its month. An annual row (INDAPURACAO 2) has
// only the year, so "2023" gains "-12" and becomes 2023-12-01, while a monthly "2023-05" becomes
// 2023-05-01. The two S/N flags come out as '1' or '0', with NULL counted as '0'. The inner join
// on establishment 1 supplies the company name, so a company without that establishment lists no
// closings.
constexpr const char* kSelectFechamentos =
    "SELECT F.CODIGOEMPRESA, E.NOMEESTAB, F.IDEVENTO, F.PERAPUR, F.NRINSC, F.INDAPURACAO, F.INDGUIA, F.TPAMB, "
    "F.PROCEMI, F.VERPROC, F.TPINSC, F.EVTREMUN, F.EVTPGTOS, F.EVTCOMPROD, F.EVTCONTRATAVNP, F.EVTINFOCOMPLPER, "
    "F.SEQIMPORTACAO, F.DTHORAPROCESSAMENTO, F.STATUSFECHAMENTO, F.NAOVALID, F.NRRECIBO, F.ESOCIALVERSAO, "
    "CAST(CASE WHEN COALESCE(F.TRANSDCTFWEB, 'N') = 'S' THEN '1' ELSE '0' END AS VARCHAR(1)) TRANSDCTFWEB, "
    "CAST(CASE WHEN COALESCE(F.INDEXCAPUR1250, 'N') = 'S' THEN '1' ELSE '0' END AS VARCHAR(1)) INDEXCAPUR1250, "
    "CAST((TRIM(CAST(CASE WHEN F.INDAPURACAO = 2 THEN (TRIM(F.PERAPUR) || '-12') ELSE F.PERAPUR END AS "
    "VARCHAR(10))) || '-01') AS DATE) COMPET "
    "FROM IMPXMLFECHAMENTO F JOIN ESTAB E ON E.CODIGOEMPRESA = F.CODIGOEMPRESA AND E.CODIGOESTAB = 1 "
    "WHERE F.CODIGOEMPRESA = :PCODIGOEMPRESA ORDER BY F.PERAPUR, F.INDAPURACAO";

}  // namespace

// CarregarLinhas fills linhas_ from the staging table, and the persisting methods then read the
// current row of linhas_. It must therefore stay on the closing being saved until PersistirItem
// has finished.
class TnMoxDPPersistenciaFechamentoImpXML : public TnMoxDPPersistenciaImpXMLBase {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
    a.SetCaption("Persistência Fechamento");
    a.SetControlaDireito(false);
  }
  // The staged closings are a company's: the screen asks its selection.
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }

  // The text holds company and period but not the event id, so two closings staged for the same
  // period share the same origin.
  std::string PegarOrigem() const override {
    return "Portabilidade Tabela: IMPXMLFECHAMENTO  CODIGOEMPRESA= " + std::to_string(Inteiro("CODIGOEMPRESA")) +
           " PERAPUR= " + Texto("PERAPUR");
  }

 protected:
  const char* NomeDataSet() const override { return "nClientDataSetFechamento"; }
  const char* CaptionGrade() const override { return "Persistir Fechamento"; }
  // IDEVENTO keeps apart several closings of one period. The same three columns select the staged
  // row that PersistirItem marks.
  const char* CamposChave() const override { return "CODIGOEMPRESA;PERAPUR;IDEVENTO"; }
  // A column shown or saved has to be declared here, returned by kSelectFechamentos and named in
  // the copy list of CarregarLinhas. STATUS and the selection columns are not created here, they
  // come from the base class.
  void CriarCampos(pl::TnClientDataSet& ds) override {
    ds.AddField("CODIGOEMPRESA", pl::ftInteger);
    ds.AddField("NOMEESTAB", pl::ftString, 100);
    ds.AddField("PERAPUR", pl::ftString, 10);
    for (const char* c : {"EVTREMUN", "EVTPGTOS", "EVTCOMPROD", "EVTCONTRATAVNP", "EVTINFOCOMPLPER", "INDEXCAPUR1250",
                          "TRANSDCTFWEB"})
      ds.AddField(c, pl::ftString, 1);
    ds.AddField("NRRECIBO", pl::ftString, 60);
    ds.AddField("ESOCIALVERSAO", pl::ftSmallint);
    ds.AddField("INDAPURACAO", pl::ftSmallint);
    ds.AddField("COMPET", pl::ftDate);
    ds.AddField("IDEVENTO", pl::ftString, 40);
  }
  void ConfigurarGrade(pl::TnGradeTela& g) override {
    const std::pair<const char*, const char*> rotulos[] = {
        {"SELECIONADO", "Selecionado"},
        {"CODIGOEMPRESA", "Empresa"},
        {"NOMEESTAB", "Razão Social"},
        {"PERAPUR", "Competência"},
        {"EVTREMUN", "Remuneração"},
        {"EVTPGTOS", "Pagamento"},
        {"EVTCOMPROD", "Comercialização"},
        {"EVTCONTRATAVNP", "Trabalhadores Avulsos"},
        {"EVTINFOCOMPLPER", "Desoneração/Concomitante"},
        {"INDEXCAPUR1250", "Exclusão S-1250"},
        {"TRANSDCTFWEB", "Transmissão Imediata DCTFWeb"},
        {"STATUS", "Status"},
        {"COMPET", "Competência"}};
    // The field is used without a null check, so each name in the table above must exist in
    // linhas_.
    for (const auto& [campo, rotulo] : rotulos) linhas_.FieldByName(campo)->DisplayLabel = rotulo;
    g.SetColunasReadOnly("CODIGOEMPRESA;PERAPUR;EVTREMUN;EVTPGTOS;EVTCOMPROD;EVTCONTRATAVNP;EVTINFOCOMPLPER;"
                         "INDEXCAPUR1250;TRANSDCTFWEB;NOMEESTAB;STATUS");
    // Hidden columns still carry data: the receipt, the kind of period and the event id are read
    // back when the row is persisted.
    g.SetColunasOcultas("NRRECIBO;ESOCIALVERSAO;INDAPURACAO;IDEVENTO;SELECAO");
  }

  void CarregarLinhas() override {
    // The active company, else the selected one (as the remuneration persistence takes it).
    const int ativa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
    // Blank or non-numeric text converts to 0, which makes the active company give way to the
    // selected one. If neither holds a number, the query runs for company 0.
    const int empresa =
        ativa > 0 ? ativa : pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")), 0);
    auto ds = pl::ExecutarSQL(kSelectFechamentos, pl::Variant(empresa));
    for (; !ds->Eof(); ds->Next()) {
      linhas_.Append();
      for (const char* c : {"CODIGOEMPRESA", "NOMEESTAB", "PERAPUR", "IDEVENTO", "EVTREMUN", "EVTPGTOS", "EVTCOMPROD",
                            "EVTCONTRATAVNP", "EVTINFOCOMPLPER", "INDEXCAPUR1250", "TRANSDCTFWEB", "NRRECIBO",
                            "ESOCIALVERSAO", "INDAPURACAO", "COMPET"})
        linhas_.FieldByName(c)->SetValue(ds->FieldByName(c)->AsVariant());
      const int guardado = InteiroCampo(*ds, "STATUSFECHAMENTO");
      // NULL, zero or negative becomes 2, the starting status. A closing persisted earlier keeps
      // the 4 that PersistirItem stored.
      linhas_.FieldByName("STATUS")->SetAsInteger(guardado > 0 ? guardado : 2);
      PostarLinhaCarregada();
    }
  }

  void PersistirItem() override {
    // The code is obtained before the updates because the staged row stores it. If this call
    // throws, no period is closed and the row is not marked.
    const std::int64_t codigo = PegarCodigoTransacao(Texto("NRRECIBO"));
    const int empresa = Inteiro("CODIGOEMPRESA");
    // The time part is dropped because the update below compares COMPET by equality. With
    // INDAPURACAO 1 and 2023-05-01, the periods of that date close except type 21; with 2 and
    // 2023-12-01, only type 21 closes. A date without matching periods changes nothing, and
    // repeating the update leaves them closed.
    const pl::TDateTime compet = pl::DateOf(linhas_.FieldByName("COMPET")->AsDateTime());
    // Monthly: every calculation type but the 13th salary's (21); annual: only that one.
    pl::ExecutarSQLDireto(std::string("UPDATE PERIODOCALCULO SET FECHADO = '1' WHERE CODIGOEMPRESA = :E AND COMPET = "
                                      ":C AND CODIGOTIPOCALC ") +
                              (Inteiro("INDAPURACAO") == 1 ? "<> 21" : "= 21"),
                          pl::VarArrayOf({empresa, pl::Variant::FromDate(compet)}));
    // The values are listed in the order the parameters appear in the statement. The 4 written
    // here is what the next load shows as the row's status.
    pl::ExecutarSQLDireto("UPDATE IMPXMLFECHAMENTO SET CODIGOTRANSACAO = :T, STATUSFECHAMENTO = 4 WHERE "
                          "CODIGOEMPRESA = :E AND IDEVENTO = :I AND PERAPUR = :P",
                          pl::VarArrayOf({codigo, empresa, Texto("IDEVENTO"), Texto("PERAPUR")}));
  }

  pl::TneSocialEvento EventoTransacao() const override { return pl::TneSocialEvento::neS1299; }
  // The closing is dated by its competence, as the system's own closings.
  pl::TDateTime DataTransacao() const override {
    // An annual closing is thus dated 1 December of its year, and a monthly one the first day of
    // its month.
    return pl::DateOf(linhas_.FieldByName("COMPET")->AsDateTime());
  }
  std::int64_t GravarDadosTransacao(std::int64_t codigo) override {
    // Stores the S-1299 details under the transaction code received and hands back the result of
    // Salvar. The two flags go as the '1' or '0' the query produced, not as the staged S or N.
    return TnMoxSqleSocialTransacaoS1299().Salvar(Inteiro("CODIGOEMPRESA"), codigo,
                                                  linhas_.FieldByName("COMPET")->AsDateTime(), Inteiro("INDAPURACAO"),
                                                  Texto("INDEXCAPUR1250"), Texto("TRANSDCTFWEB"), "");
  }
};

}  // namespace staffdesk

// The class is defined only in this source and has no header, so registration is what makes it
// reachable by the rest of the program. The macro stands outside the namespace, hence the
// qualified name.
PL_REGISTER_CLASS(staffdesk::TnMoxDPPersistenciaFechamentoImpXML);
