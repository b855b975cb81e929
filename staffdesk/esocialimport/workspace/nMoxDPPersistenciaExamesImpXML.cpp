// Persistence of the staged S-2220 occupational exams: one payroll exam per
// ticked row with its complementary exams, the examining doctor added to the
// clinical staff when missing, and the S-2220/S-2221 transaction of its
// imported receipt, each row in its own transaction.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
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
#include "platform/ledger/eSocialSST.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/engine/nMoxNaoPeriodicosUtil.h"
#include "staffdesk/esocialimport/persistence/nMoxRegrasCatImpXML.h"
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaHistoricoImpXML.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacao.h"

namespace staffdesk {

namespace {

using Valores = std::vector<pl::Variant>;

int InteiroOuZero(const std::string& s) {
  const std::string t = pl::Trim(s);
  if (t.empty() || t.size() > 9) return 0;
  for (char c : t)
    if (c < '0' || c > '9') return 0;
  return std::stoi(t);
}

int Inteiro(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}

// The staged exams of both roads to the contract (category, or the
// registration when the category is 0), with the related responsible.
std::string SelectExames(const char* contrato, const char* condicao) {
  return std::string(
             "SELECT EX.CODIGOEMPRESA, E.NOMEESTAB, EX.CPFTRAB, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, EX.INDRETIF, "
             "EX.TPEXAMEOCUP, EX.DTASO, EX.RESASO, EX.NMMED, EX.NRCRM, EX.UFCRM, EX.CPFRESP, RE.RESPONSAVEL, "
             "RE.CODIGOFUNCCONTRRESP, RE.CODIGOTERC, CASE WHEN RE.RESPONSAVEL = 2 THEN TR.NOMETERC ELSE FPR.NOMEFUNC "
             "END AS NMRESP, CASE WHEN RE.RESPONSAVEL = 2 THEN TR.NUMEROREGIST ELSE FPR.NUMEROREGIST END AS "
             "NUMEROREGIST, EX.UFCRMRESP, EX.STATUSFUNCEXAMEMED, EX.NRRECIBO, EX.ESOCIALVERSAO FROM IMPXMLEXAMES EX "
             "JOIN ESTAB E ON E.CODIGOEMPRESA = EX.CODIGOEMPRESA AND E.CODIGOESTAB = 1 JOIN FUNCPESSOA FP ON "
             "SUBSTRING(REPLACE(FP.CPFFUNC, '.', '') FROM 1 FOR 9) = SUBSTRING(REPLACE(EX.CPFTRAB, '.', '') FROM 1 FOR "
             "9) ") +
         contrato +
         " LEFT JOIN IMPXMLRESPEXAMERELAC RE ON RE.CPFRESP = EX.CPFRESP AND RE.CODIGOEMPRESA = EX.CODIGOEMPRESA LEFT "
         "JOIN FUNCCONTRATO FCR ON FCR.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTRRESP AND FCR.CODIGOEMPRESA = "
         "RE.CODIGOEMPRESA LEFT JOIN FUNCPESSOA FPR ON FPR.CODIGOFUNCPESSOA = FCR.CODIGOFUNCPESSOA LEFT JOIN "
         "TERCEIROBANCO TB ON TB.CODIGOTERC = RE.CODIGOTERC AND TB.CODIGOEMPRESA = RE.CODIGOEMPRESA LEFT JOIN TERCEIRO "
         "TR ON TR.CODIGOTERC = TB.CODIGOTERC WHERE EX.CODIGOEMPRESA = :E AND " +
         condicao;
}

}  // namespace

class TnMoxDPPersistenciaExamesImpXML : public pl::TnDMDovodOrozacxGrid, public pl::IWizardItem {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
    a.SetCaption("Persistência Escala");
    a.SetControlaDireito(false);
  }

  void DataModuleCreate() override {
    pl::TnDMDovodOrozacxGrid::DataModuleCreate();
    SetNaoCriarTrans(true);
    linhas_.SetName("nClientDataSetExames");
    struct {
      const char* nome;
      pl::TFieldType tipo;
      int tamanho;
    } campos[] = {{"SELECIONADO", pl::ftSmallint, 0},     {"CODIGOEMPRESA", pl::ftSmallint, 0},
                  {"NOMEESTAB", pl::ftString, 100},        {"CPFTRAB", pl::ftString, 14},
                  {"CODIGOFUNCCONTR", pl::ftInteger, 0},   {"NOMEFUNC", pl::ftString, 100},
                  {"INDRETIF", pl::ftSmallint, 0},         {"TPEXAMEOCUP", pl::ftSmallint, 0},
                  {"DTASO", pl::ftDate, 0},                {"RESASO", pl::ftSmallint, 0},
                  {"NMMED", pl::ftString, 70},             {"NRCRM", pl::ftString, 10},
                  {"UFCRM", pl::ftString, 2},              {"CPFRESP", pl::ftString, 11},
                  {"RESPONSAVEL", pl::ftInteger, 0},       {"CODIGOFUNCCONTRRESP", pl::ftInteger, 0},
                  {"CODIGOTERC", pl::ftInteger, 0},        {"NMRESP", pl::ftString, 100},
                  {"NRCRMRESP", pl::ftString, 20},         {"UFCRMRESP", pl::ftString, 2},
                  {"STATUS", pl::ftInteger, 0},            {"ESOCIALVERSAO", pl::ftSmallint, 0},
                  {"NRRECIBO", pl::ftString, 60},          {"SELECAO", pl::ftBoolean, 0}};
    for (const auto& c : campos) linhas_.AddField(c.nome, c.tipo, c.tamanho);
    linhas_.CreateDataSet();
    linhas_.SetIndexFieldNames("CODIGOEMPRESA");
    selecionador_ = std::make_unique<TnMoxGerenciadorSelecionador>(linhas_, "SELECIONADO");
  }

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    pl::TnDMDovodOrozacxGrid::DepoisConfigurar(form);
    GetGerenteGrid().SetDataSet(&linhas_);
    GetGerenteGrid().SetGridAutoInsert(false);
    pl::TnGradeTela& g = form.CriarGrade(&linhas_, "nClientDataSetExames");
    g.Caption = "Persistir Exames";
    g.SetChave("CODIGOEMPRESA;CPFTRAB;TPEXAMEOCUP;DTASO;CODIGOFUNCCONTR");
    g.SetColunasCheckBox("SELECIONADO");
    std::string somenteLeitura;
    for (int i = 1; i < linhas_.FieldCount(); ++i)
      somenteLeitura += (somenteLeitura.empty() ? "" : ";") + linhas_.Fields(i)->FieldName();
    g.SetColunasReadOnly(somenteLeitura);
    g.SetColunasOcultas("ESOCIALVERSAO;NRRECIBO;SELECAO");
    g.OnChange = [this](pl::TField& campo) { ValidarMarcacao(campo); };
    form.CriarToolButton("ActionGravar", "Gravar", -1, [this] { GravarSelecionados(); }).Visible = !pl::EhHttpExe();
    form.CriarToolButton("ActSalvarProcesso", "Salvar Processo", -1, [this] { GravarSelecionados(); }).Visible =
        false;
    form.CriarToolButton("DesselecionarTodos", "Desmarcar Todos", -1, [this] { selecionador_->DesselecionarTodos(); });
  }

  void Executar() override {
    LimparMsgTreeLista();
    pl::TnDMDovodOrozacxGrid::Executar();
    CarregarRegistros();
  }

  void SetControl(pl::IWizardControl* controle) override {
    controle_ = controle;
    if (controle_) controle_->RegistrarProximoItem(this, [] {});
  }
  void Show() override { Executar(); }
  void Hide() override {}

  std::string PegarOrigem() const {
    return "Portabilidade Tabela: IMPXMLEXAMES  CODIGOEMPRESA= " + std::to_string(Campo("CODIGOEMPRESA")) +
           " CODIGOFUNCCONTR= " + std::to_string(Campo("CODIGOFUNCCONTR"));
  }

  void GravarSelecionados() {
    pl::TnAviso avisos(GetMsgTreeLista());
    linhas_.DisableControls();
    struct Fim {
      pl::TnClientDataSet& ds;
      ~Fim() { ds.EnableControls(); }
    } fim{linhas_};
    const bool web = pl::EhHttpExe();
    int falhas = 0;
    for (linhas_.First(); !linhas_.Eof(); linhas_.Next()) {
      const bool tomada = web ? linhas_.FieldByName("SELECAO")->AsBoolean() : Campo("SELECIONADO") == 1;
      if (!tomada) continue;
      const int empresa = Campo("CODIGOEMPRESA"), contrato = Campo("CODIGOFUNCCONTR");
      try {
        pl::TTransacao t(pl::nDMConexao(), 1);
        const std::int64_t antes = TnMoxNaoPeriodicosUtil::MaiorSeqHistorico("FUNCEXAMEMEDHS", empresa, contrato);
        const int tipo = pl::TnMoxeSocialexMedOcupDePara().TipoExameMedDeParaTovaris(Campo("TPEXAMEOCUP"));
        auto ex = pl::ExecutarSQL("SELECT CODIGOEXAMEMED FROM EXAMEMEDICO WHERE TIPOEXAMEMED = :T ORDER BY "
                                  "CODIGOEXAMEMED",
                                  pl::Variant(tipo));
        const int exame = ex->Eof() ? 0 : ex->Fields(0)->AsInteger();
        const pl::Variant dataAso = linhas_.FieldByName("DTASO")->AsVariant();
        GravarExame(empresa, contrato, exame, dataAso, Medico());
        GravarComplementares(empresa, contrato, exame, dataAso);
        const Valores chave{empresa, Texto("CPFTRAB"), Campo("TPEXAMEOCUP"), dataAso};
        const std::string onde = " WHERE CODIGOEMPRESA = :E AND CPFTRAB = :C AND TPEXAMEOCUP = :T AND DTASO = :D";
        pl::ExecutarSQLDireto("UPDATE IMPXMLEXAMES SET STATUSFUNCEXAMEMED = 4" + onde, pl::Variant(chave));
        if (pl::nConfig().GetHabilitaAreaTrabalhoImportacao()) {
          auto ds = pl::ExecutarSQL("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE RECIBO = :R",
                                    pl::Variant(Texto("NRRECIBO")));
          std::int64_t codigo = !ds->Eof() && ds->Fields(0)->AsLargeInt() > 0 ? ds->Fields(0)->AsLargeInt() : 0;
          if (codigo <= 0) codigo = InserirNovaTransacao(Texto("NRRECIBO"), exame);
          // An exam without its transaction would later count as never sent.
          if (codigo <= 0) throw pl::Exception("a transação do eSocial não foi gravada.");
          Valores v{codigo};
          v.insert(v.end(), chave.begin(), chave.end());
          pl::ExecutarSQLDireto("UPDATE IMPXMLEXAMES SET CODIGOTRANSACAO = :PCOD" + onde, pl::Variant(v));
        }
        TnMoxNaoPeriodicosUtil::ExcluirHistorico("FUNCEXAMEMEDHS", empresa, contrato, antes);
        t.Commit();
      } catch (const std::exception& e) {
        ++falhas;
        avisos.AddErro(std::string("Ocorreram problemas ao persistir os dados ") + e.what(), empresa, contrato);
      }
    }
    if (falhas == 0)
      avisos.AddMensagemFinal(pl::ntMsgConfirmacao, "Persistência de dados concluída com sucesso!");
    else
      avisos.AddMensagemFinal(pl::ntMsgErro,
                              "Persistência de dados concluída com " + std::to_string(falhas) + " erro(s).");
    avisos.Listar();
    CarregarRegistros();
  }

 private:
  int Campo(const char* campo) const { return Inteiro(linhas_, campo); }
  std::string Texto(const char* campo) const { return linhas_.FieldByName(campo)->AsString(); }

  void CarregarRegistros() {
    validando_ = true;
    linhas_.DisableControls();
    linhas_.EmptyDataSet();
    struct Fim {
      TnMoxDPPersistenciaExamesImpXML& t;
      ~Fim() {
        t.linhas_.First();
        t.linhas_.EnableControls();
        t.validando_ = false;
      }
    } fim{*this};
    const int empresa = InteiroOuZero(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
    auto ds = pl::ExecutarSQL(
        "SELECT * FROM (" +
            SelectExames("JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND FC.CODIGOEMPRESA = "
                         "EX.CODIGOEMPRESA AND FC.CATEGESOCIAL = EX.CODCATEG",
                         "EX.CODCATEG > 0") +
            " UNION " +
            SelectExames("JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND FC.CODIGOEMPRESA = "
                         "EX.CODIGOEMPRESA AND FC.MATRICULAESOCIAL = EX.MATRICULA",
                         "COALESCE(EX.CODCATEG, 0) = 0") +
            ") X ORDER BY X.CPFTRAB, X.DTASO DESC, X.STATUSFUNCEXAMEMED DESC",
        pl::Variant(empresa));
    std::string lembrado;
    for (; !ds->Eof(); ds->Next()) {
      linhas_.Append();
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const std::string n = ds->Fields(i)->FieldName();
        if (n == "STATUSFUNCEXAMEMED") continue;
        linhas_.FieldByName(n == "NUMEROREGIST" ? std::string("NRCRMRESP") : n)->SetValue(ds->Fields(i)->AsVariant());
      }
      linhas_.FieldByName("SELECAO")->SetAsBoolean(false);
      const std::string chave = Texto("CPFTRAB") + "|" + Texto("TPEXAMEOCUP") + "|" +
                                std::to_string(linhas_.FieldByName("DTASO")->AsDateTime());
      int status;
      if (Campo("CODIGOTERC") <= 0 && Campo("CODIGOFUNCCONTRRESP") <= 0 && !pl::Trim(Texto("CPFRESP")).empty()) {
        status = spNaoRelacionado;
      } else if (chave == lembrado) {
        status = spDuplicado;
      } else {
        status = spImportar;
        lembrado = chave;
      }
      const pl::TField* guardado = ds->FieldByName("STATUSFUNCEXAMEMED");
      if (!guardado->IsNull() && guardado->AsInteger() > 0) status = guardado->AsInteger();
      linhas_.FieldByName("STATUS")->SetAsInteger(status);
      linhas_.FieldByName("SELECIONADO")->SetAsInteger(status == spImportar ? 1 : 0);
      linhas_.Post();
    }
  }

  void ValidarMarcacao(pl::TField& campo) {
    if (validando_ || campo.FieldName() != "SELECIONADO") return;
    validando_ = true;
    struct Fim {
      bool& v;
      ~Fim() { v = false; }
    } fim{validando_};
    if (campo.AsInteger() != 1) return;
    const int status = Campo("STATUS");
    if (status == spNaoRelacionado || status == spImportado)
      campo.SetAsInteger(0);
    else if (status == spDuplicado &&
             pl::nMessageDlg("Existem históricos de alteração de dados cadastrais com data superior ao registro "
                             "selecionado. Deseja prosseguir com a gravação?",
                             pl::mtConfirmation, {"Sim", "Não"}) != 0)
      campo.SetAsInteger(0);
  }

  // The examining doctor, added to the clinical staff (its module in import
  // mode) when missing.
  int Medico() {
    return TnMoxRegrasCatImpXML::PegarCodigoCorpoClinico(Texto("NRCRM"), Texto("NMMED"), 1, Texto("UFCRM"));
  }

  // Substituto: the exam module in import mode (TnMoxDMFuncExameMed); it
  // stores the fields the screen sets and queues the exam in its history.
  void GravarExame(int empresa, int contrato, int exame, const pl::Variant& dataAso, int medico) {
    const int responsavel = Campo("RESPONSAVEL");
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCEXAMEMED (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME, DATAREALIZADO, "
        "RESULTADOASO, CODIGOCORPOCLINICO, AUTORIZOU, RESPONSAVEL, CODIGOFUNCCONTRRESP, CODIGOTERC) VALUES (:E, :F, "
        ":X, :D, :DR, :R, :M, 0, :RS, :FR, :T)",
        pl::Variant(Valores{empresa, contrato, exame, dataAso, dataAso,
                            Campo("RESASO") > 0 ? pl::Variant(Campo("RESASO")) : pl::Variant::Null(), medico,
                            responsavel > 0 ? pl::Variant(responsavel) : pl::Variant::Null(),
                            responsavel == 1 ? pl::Variant(Campo("CODIGOFUNCCONTRRESP")) : pl::Variant::Null(),
                            responsavel > 1 ? pl::Variant(Campo("CODIGOTERC")) : pl::Variant::Null()}));
    auto max = pl::ExecutarSQL("SELECT MAX(SEQHISTORICO) FROM FUNCEXAMEMEDHS WHERE CODIGOEMPRESA = :E",
                               pl::Variant(empresa));
    const int seq = (max->Eof() || max->Fields(0)->IsNull() ? 0 : max->Fields(0)->AsInteger()) + 1;
    pl::ExecutarSQLDireto("INSERT INTO FUNCEXAMEMEDHS (CODIGOEMPRESA, SEQHISTORICO, CODIGOFUNCCONTR, CODIGOEXAMEMED, "
                          "DATAEXAME, OPERACAO, DATAHORALCTO) VALUES (:E, :S, :F, :X, :D, 1, :H)",
                          pl::Variant(Valores{empresa, seq, contrato, exame, dataAso, pl::Variant::FromDate(pl::Now())}));
  }

  // Substituto: the complementary-exam module in import mode
  // (TnMoxDMFuncExameMedComplem).
  void GravarComplementares(int empresa, int contrato, int exame, const pl::Variant& dataAso) {
    auto ds = pl::ExecutarSQL("SELECT DTEXM, PROCREALIZADO, OBSPROC, INDRESULT FROM IMPXMLEXAMESCOMPLEMENTARES WHERE "
                              "CODIGOEMPRESA = :E AND CPFTRAB = :C AND TPEXAMEOCUP = :T AND DTASO = :D ORDER BY "
                              "CODIGOEMPRESA, CPFTRAB, TPEXAMEOCUP, DTASO",
                              pl::Variant(Valores{empresa, Texto("CPFTRAB"), Campo("TPEXAMEOCUP"), dataAso}));
    for (; !ds->Eof(); ds->Next()) {
      auto max = pl::ExecutarSQL("SELECT MAX(SEQEXAME) FROM FUNCEXAMEMEDCOMPLEM WHERE CODIGOEMPRESA = :E AND "
                                 "CODIGOFUNCCONTR = :F AND CODIGOEXAMEMED = :X AND DATAEXAME = :D",
                                 pl::Variant(Valores{empresa, contrato, exame, dataAso}));
      const int seq = (max->Eof() || max->Fields(0)->IsNull() ? 0 : max->Fields(0)->AsInteger()) + 1;
      const pl::TField* dtexm = ds->FieldByName("DTEXM");
      const int proc = Inteiro(*ds, "PROCREALIZADO"), resultado = Inteiro(*ds, "INDRESULT");
      const int ordem = pl::PreencherOrdemExame(empresa, contrato, dtexm->IsNull() ? 0.0 : dtexm->AsDateTime(), proc);
      pl::ExecutarSQLDireto(
          "INSERT INTO FUNCEXAMEMEDCOMPLEM (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME, SEQEXAME, "
          "DATAREALIZACAOEXAME, CODIGOPROCEDIMENTOSDIAG, OBSEXAMECOMPLEM, ORDEXAME, RESULTADOEXAMECOMPLEM) VALUES (:E, "
          ":F, :X, :D, :S, :DE, :P, :O, :OR, :R)",
          pl::Variant(Valores{empresa, contrato, exame, dataAso, seq, dtexm->AsVariant(),
                              ds->FieldByName("PROCREALIZADO")->AsVariant(), ds->FieldByName("OBSPROC")->AsVariant(),
                              ordem, resultado > 0 ? pl::Variant(resultado) : pl::Variant::Null()}));
    }
  }

  std::int64_t InserirNovaTransacao(const std::string& recibo, int exame) {
    const int empresa = Campo("CODIGOEMPRESA");
    const std::int64_t codigo = pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
    const std::string evento = pl::TneSocialEventoEnum::GetName(pl::TneSocialEvento::neS2220, pl::tiName);
    const pl::TDateTime hoje = pl::DataAtual();
    const auto cfg = pl::eSocialMox().PegarCFGEmpresa(empresa, true);
    if (TnMoxSqleSocialTransacao().Salvar(empresa, codigo, evento, PegarOrigem(), pl::nDMConexao()->CodigoUsuario(),
                                          static_cast<pl::TneSocialTipoAmbiente>(cfg.TipoAmbiente), hoje, hoje, hoje,
                                          pl::TneSocialUtil::PegarProximaDataInicialEnvio(empresa, hoje, evento),
                                          Campo("ESOCIALVERSAO"), recibo) != 1)
      return 0;
    return TnMoxSqleSocialTransacaoS2220eS2221(exame).Salvar(empresa, codigo, Campo("CODIGOFUNCCONTR"), exame,
                                                              linhas_.FieldByName("DTASO")->AsDateTime()) == 1
               ? codigo
               : 0;
  }

  pl::TnClientDataSet linhas_;
  pl::IWizardControl* controle_ = nullptr;
  std::unique_ptr<TnMoxGerenciadorSelecionador> selecionador_;
  bool validando_ = false;
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPPersistenciaExamesImpXML);
