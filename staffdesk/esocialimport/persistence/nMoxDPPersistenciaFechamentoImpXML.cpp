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
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaHistoricoImpXML.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacao.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacaoPersistencia.h"

namespace staffdesk {

namespace {

int InteiroCampo(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : pl::VarToIntDef(f->AsVariant(), 0);
}

std::string TextoCampo(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? std::string() : f->AsString();
}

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

class TnMoxDPPersistenciaFechamentoImpXML : public pl::TnDMDovodOrozacxGrid, public pl::IWizardItem {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
    a.SetCaption("Persistência Fechamento");
    a.SetControlaDireito(false);
  }

  void DataModuleCreate() override {
    pl::TnDMDovodOrozacxGrid::DataModuleCreate();
    SetNaoCriarTrans(true);
    linhas_.SetName("nClientDataSetFechamento");
    struct {
      const char* nome;
      pl::TFieldType tipo;
      int tamanho;
      const char* rotulo;
    } campos[] = {{"SELECIONADO", pl::ftSmallint, 0, "Selecionado"},
                  {"CODIGOEMPRESA", pl::ftInteger, 0, "Empresa"},
                  {"NOMEESTAB", pl::ftString, 100, "Razão Social"},
                  {"PERAPUR", pl::ftString, 10, "Competência"},
                  {"EVTREMUN", pl::ftString, 1, "Remuneração"},
                  {"EVTPGTOS", pl::ftString, 1, "Pagamento"},
                  {"EVTCOMPROD", pl::ftString, 1, "Comercialização"},
                  {"EVTCONTRATAVNP", pl::ftString, 1, "Trabalhadores Avulsos"},
                  {"EVTINFOCOMPLPER", pl::ftString, 1, "Desoneração/Concomitante"},
                  {"INDEXCAPUR1250", pl::ftString, 1, "Exclusão S-1250"},
                  {"TRANSDCTFWEB", pl::ftString, 1, "Transmissão Imediata DCTFWeb"},
                  {"STATUS", pl::ftInteger, 0, "Status"},
                  {"NRRECIBO", pl::ftString, 60, ""},
                  {"ESOCIALVERSAO", pl::ftSmallint, 0, ""},
                  {"INDAPURACAO", pl::ftSmallint, 0, ""},
                  {"COMPET", pl::ftDate, 0, "Competência"},
                  {"IDEVENTO", pl::ftString, 40, ""},
                  {"SELECAO", pl::ftBoolean, 0, ""}};
    for (const auto& c : campos) linhas_.AddField(c.nome, c.tipo, c.tamanho);
    linhas_.CreateDataSet();
    for (const auto& c : campos) linhas_.FieldByName(c.nome)->DisplayLabel = c.rotulo;
    linhas_.SetIndexFieldNames("CODIGOEMPRESA");
    selecionador_ = std::make_unique<TnMoxGerenciadorSelecionador>(linhas_, "SELECIONADO");
  }

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    pl::TnDMDovodOrozacxGrid::DepoisConfigurar(form);
    GetGerenteGrid().SetDataSet(&linhas_);
    GetGerenteGrid().SetGridAutoInsert(false);
    pl::TnGradeTela& g = form.CriarGrade(&linhas_, "nClientDataSetFechamento");
    g.Caption = "Persistir Fechamento";
    g.SetChave("CODIGOEMPRESA;PERAPUR;IDEVENTO");
    g.SetColunasCheckBox("SELECIONADO");
    g.SetColunasReadOnly("CODIGOEMPRESA;PERAPUR;EVTREMUN;EVTPGTOS;EVTCOMPROD;EVTCONTRATAVNP;EVTINFOCOMPLPER;"
                         "INDEXCAPUR1250;TRANSDCTFWEB;NOMEESTAB;STATUS");
    g.SetColunasOcultas("NRRECIBO;ESOCIALVERSAO;INDAPURACAO;IDEVENTO;SELECAO");
    g.OnChange = [this](pl::TField& campo) { GridEditValueChanged(campo); };
    form.CriarToolButton("ActionGravar", "Gravar", -1, [this] { PersistirSelecionados(); }).Visible =
        !pl::EhHttpExe();
    form.CriarToolButton("ActSalvarProcesso", "Salvar Processo", -1, [this] { PersistirSelecionados(); }).Visible =
        false;
    form.CriarToolButton("DesselecionarTodos", "Desmarcar Todos", -1, [this] { selecionador_->DesselecionarTodos(); });
  }

  void Executar() override {
    LimparMsgTreeLista();
    pl::TnDMDovodOrozacxGrid::Executar();
    CarregarDados();
  }

  void SetControl(pl::IWizardControl* controle) override {
    controle_ = controle;
    if (controle_) controle_->RegistrarProximoItem(this, [] {});
  }
  void Show() override { Executar(); }
  void Hide() override {}

  std::string PegarOrigem() const {
    return "Portabilidade Tabela: IMPXMLFECHAMENTO  CODIGOEMPRESA= " +
           std::to_string(InteiroCampo(linhas_, "CODIGOEMPRESA")) + " PERAPUR= " + TextoCampo(linhas_, "PERAPUR");
  }

  std::int64_t InserirNovaTransacao(const std::string& recibo) {
    const int empresa = InteiroCampo(linhas_, "CODIGOEMPRESA");
    const std::int64_t codigo = pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
    const std::string evento = pl::TneSocialEventoEnum::GetName(pl::TneSocialEvento::neS1299, pl::tiName);
    const pl::TDateTime agora = pl::DataAtual();
    const auto cfg = pl::eSocialMox().PegarCFGEmpresa(empresa, true);
    if (TnMoxSqleSocialTransacao().Salvar(empresa, codigo, evento, PegarOrigem(), pl::nDMConexao()->CodigoUsuario(),
                                          static_cast<pl::TneSocialTipoAmbiente>(cfg.TipoAmbiente), agora, agora,
                                          agora, pl::TneSocialUtil::PegarProximaDataInicialEnvio(empresa, agora, evento),
                                          InteiroCampo(linhas_, "ESOCIALVERSAO"), recibo) != 1)
      return 0;
    return TnMoxSqleSocialTransacaoS1299().Salvar(empresa, codigo, linhas_.FieldByName("COMPET")->AsDateTime(),
                                                  InteiroCampo(linhas_, "INDAPURACAO"),
                                                  TextoCampo(linhas_, "INDEXCAPUR1250"),
                                                  TextoCampo(linhas_, "TRANSDCTFWEB"), "") == 1
               ? codigo
               : 0;
  }

  void PersistirSelecionados() {
    pl::TnAviso avisos(GetMsgTreeLista());
    linhas_.DisableControls();
    struct Fim {
      TnMoxDPPersistenciaFechamentoImpXML& t;
      ~Fim() {
        t.CarregarDados();
        t.linhas_.EnableControls();
      }
    } fim{*this};
    const bool web = pl::EhHttpExe();
    int falhas = 0, gravados = 0;
    for (linhas_.First(); !linhas_.Eof(); linhas_.Next()) {
      const bool tomada = web ? linhas_.FieldByName("SELECAO")->AsBoolean() : InteiroCampo(linhas_, "SELECIONADO") == 1;
      if (!tomada) continue;
      try {
        pl::TTransacao t(pl::nDMConexao(), 1);
        const std::int64_t codigo = PegarTransacaoPorRecibo(TextoCampo(linhas_, "NRRECIBO"));
        // A closing marked without its transaction would later count as never sent.
        if (codigo <= 0) throw pl::Exception("a transação do eSocial não foi gravada.");
        FecharPeriodoCalculo(InteiroCampo(linhas_, "CODIGOEMPRESA"), linhas_.FieldByName("COMPET")->AsDateTime(),
                             InteiroCampo(linhas_, "INDAPURACAO"));
        MarcarFechamentoPersistido(codigo, InteiroCampo(linhas_, "CODIGOEMPRESA"), TextoCampo(linhas_, "IDEVENTO"),
                                   TextoCampo(linhas_, "PERAPUR"));
        t.Commit();
        ++gravados;
      } catch (const std::exception& e) {
        ++falhas;
        avisos.AddErro(std::string("Ocorreram problemas ao persistir os dados: ") + e.what(),
                       InteiroCampo(linhas_, "CODIGOEMPRESA"));
      }
    }
    if (falhas > 0)
      avisos.AddMensagemFinal(pl::ntMsgErro,
                              "Persistência de dados concluída com " + std::to_string(falhas) + " erro(s).");
    else if (gravados == 0)
      avisos.AddMensagemFinal(pl::ntMsgAviso, "Nenhum fechamento foi persistido.");
    else
      avisos.AddMensagemFinal(pl::ntMsgConfirmacao, "Persistência de dados concluída com sucesso!");
    avisos.Listar();
  }

 private:
  void CarregarDados() {
    validando_ = true;
    linhas_.DisableControls();
    linhas_.EmptyDataSet();
    struct Fim {
      TnMoxDPPersistenciaFechamentoImpXML& t;
      ~Fim() {
        t.linhas_.First();
        t.linhas_.EnableControls();
        t.validando_ = false;
      }
    } fim{*this};
    const int empresa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
    auto ds = pl::ExecutarSQL(kSelectFechamentos, pl::Variant(empresa));
    for (; !ds->Eof(); ds->Next()) {
      linhas_.Append();
      for (const char* c : {"CODIGOEMPRESA", "NOMEESTAB", "PERAPUR", "IDEVENTO", "EVTREMUN", "EVTPGTOS", "EVTCOMPROD",
                            "EVTCONTRATAVNP", "EVTINFOCOMPLPER", "INDEXCAPUR1250", "TRANSDCTFWEB", "NRRECIBO",
                            "ESOCIALVERSAO", "INDAPURACAO", "COMPET"})
        linhas_.FieldByName(c)->SetValue(ds->FieldByName(c)->AsVariant());
      int status = 2;
      if (InteiroCampo(*ds, "STATUSFECHAMENTO") > 0) status = InteiroCampo(*ds, "STATUSFECHAMENTO");
      linhas_.FieldByName("STATUS")->SetAsInteger(status);
      linhas_.FieldByName("SELECIONADO")->SetAsInteger(status == 2 ? 1 : 0);
      linhas_.FieldByName("SELECAO")->SetAsBoolean(false);
      linhas_.Post();
    }
  }

  void GridEditValueChanged(pl::TField& campo) {
    if (validando_ || campo.FieldName() != "SELECIONADO") return;
    validando_ = true;
    struct Fim {
      bool& v;
      ~Fim() { v = false; }
    } fim{validando_};
    const int status = InteiroCampo(linhas_, "STATUS");
    if (campo.AsInteger() == 1 && (status == 1 || status == 3 || status == 4)) campo.SetAsInteger(0);
  }

  std::int64_t PegarTransacaoPorRecibo(const std::string& recibo) {
    // An empty or "0" receipt names no event: it would find any transaction
    // kept without one.
    const std::string r = pl::Trim(recibo);
    if (!r.empty() && r != "0") {
      auto ds = pl::ExecutarSQL("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE RECIBO = :R",
                                pl::Variant(recibo));
      if (!ds->Eof() && !ds->Fields(0)->IsNull() && ds->Fields(0)->AsLargeInt() > 0)
        return ds->Fields(0)->AsLargeInt();
    }
    return InserirNovaTransacao(recibo);
  }

  static void FecharPeriodoCalculo(int empresa, pl::TDateTime compet, int indApuracao) {
    pl::ExecutarSQLDireto(std::string("UPDATE PERIODOCALCULO SET FECHADO = '1' WHERE CODIGOEMPRESA = :E AND COMPET = "
                                      ":C AND CODIGOTIPOCALC ") +
                              (indApuracao == 1 ? "<> 21" : "= 21"),
                          pl::VarArrayOf({empresa, pl::Variant::FromDate(pl::DateOf(compet))}));
  }

  static void MarcarFechamentoPersistido(std::int64_t codigo, int empresa, const std::string& idEvento,
                                         const std::string& perApur) {
    pl::ExecutarSQLDireto("UPDATE IMPXMLFECHAMENTO SET CODIGOTRANSACAO = :T, STATUSFECHAMENTO = 4 WHERE "
                          "CODIGOEMPRESA = :E AND IDEVENTO = :I AND PERAPUR = :P",
                          pl::VarArrayOf({codigo, empresa, idEvento, perApur}));
  }

  pl::TnClientDataSet linhas_;
  pl::IWizardControl* controle_ = nullptr;
  std::unique_ptr<TnMoxGerenciadorSelecionador> selecionador_;
  bool validando_ = false;
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPPersistenciaFechamentoImpXML);
