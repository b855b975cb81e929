// Persistence of the staged S-2205 registration changes into the person
// records: the active company's staged changes (one grid row per contract of
// the person), the oldest change of each worker preselected, and each ticked
// change stored in its own transaction into every person of that CPF, with
// the eSocial transaction of its imported receipt.
#include <cctype>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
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
#include "platform/ui/Dialogos.h"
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

// A whole number or the conversion error of the field.
long long InteiroObrigatorio(const std::string& texto, const char* campo) {
  const std::string t = pl::Trim(texto);
  bool ok = !t.empty() && t.size() <= 18;
  for (char c : t) ok = ok && c >= '0' && c <= '9';
  if (!ok) throw pl::Exception("\"" + t + "\" não é um valor inteiro válido para " + campo + ".");
  return std::stoll(t);
}

std::string Flag(const std::string& s) { return pl::Trim(s) == "S" ? "1" : "0"; }

const char* kFlags[][2] = {{"DEFFISICA", "DEFFISICA"},       {"DEFVISUAL", "DEFVISUAL"},
                           {"DEFAUDITIVA", "DEFAUDITIVA"},   {"DEFMENTAL", "DEFMENTAL"},
                           {"DEFINTELECTUAL", "DEFINTELECTUAL"}, {"DEFREABILITADO", "REABREADAP"},
                           {"DEFCOTA", "INFOCOTA"}};

}  // namespace

class TnMoxDPPersistenciaAlteracaoCadastralImpXML : public pl::TnDMDovodOrozacxGrid, public pl::IWizardItem {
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
    linhas_.SetName("nClientDataSetAltCadastral");
    struct {
      const char* nome;
      pl::TFieldType tipo;
      int tamanho;
    } campos[] = {{"SELECIONADO", pl::ftSmallint, 0}, {"CODIGOEMPRESA", pl::ftSmallint, 0},
                  {"NOMEESTAB", pl::ftString, 100},    {"CODIGOFUNCCONTR", pl::ftInteger, 0},
                  {"NOMEFUNC", pl::ftString, 100},     {"CPFTRAB", pl::ftString, 11},
                  {"DTALTERACAO", pl::ftDate, 0},      {"NMTRAB", pl::ftString, 70},
                  {"NMSOC", pl::ftString, 70},         {"SEXO", pl::ftString, 1},
                  {"RACACOR", pl::ftSmallint, 0},      {"ESTCIV", pl::ftSmallint, 0},
                  {"GRAUINSTR", pl::ftString, 2},      {"FONEPRINC", pl::ftString, 13},
                  {"EMAILPRINC", pl::ftString, 60},    {"TPLOGRAD", pl::ftString, 4},
                  {"DSCLOGRAD", pl::ftString, 100},    {"NRLOGRAD", pl::ftString, 10},
                  {"BAIRRO", pl::ftString, 90},        {"CEP", pl::ftString, 8},
                  {"CODMUNIC", pl::ftInteger, 0},      {"UF", pl::ftString, 2},
                  {"DEFFISICA", pl::ftString, 1},      {"DEFVISUAL", pl::ftString, 1},
                  {"DEFAUDITIVA", pl::ftString, 1},    {"DEFMENTAL", pl::ftString, 1},
                  {"DEFINTELECTUAL", pl::ftString, 1}, {"REABREADAP", pl::ftString, 1},
                  {"INFOCOTA", pl::ftString, 1},       {"STATUS", pl::ftInteger, 0},
                  {"ESOCIALVERSAO", pl::ftSmallint, 0}, {"NRRECIBO", pl::ftString, 60},
                  {"SELECAO", pl::ftBoolean, 0}};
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
    pl::TnGradeTela& g = form.CriarGrade(&linhas_, "nClientDataSetAltCadastral");
    g.Caption = "Persistir Escala";
    g.SetChave("CODIGOEMPRESA;CPFTRAB;DTALTERACAO;CODIGOFUNCCONTR");
    g.SetColunasCheckBox("SELECIONADO");
    std::string somenteLeitura;
    for (int i = 1; i < linhas_.FieldCount(); ++i) {
      const std::string n = linhas_.Fields(i)->FieldName();
      if (n != "TPLOGRAD" && n != "DSCLOGRAD" && n != "NRLOGRAD")
        somenteLeitura += (somenteLeitura.empty() ? "" : ";") + n;
    }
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
    return "Portabilidade Tabela: IMPXMLALTCADASTRAL  CODIGOEMPRESA= " + std::to_string(Inteiro("CODIGOEMPRESA")) +
           " CODIGOFUNCCONTR= " + std::to_string(Inteiro("CODIGOFUNCCONTR"));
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
      const bool tomada = web ? linhas_.FieldByName("SELECAO")->AsBoolean() : Inteiro("SELECIONADO") == 1;
      if (!tomada) continue;
      const int empresa = Inteiro("CODIGOEMPRESA"), contrato = Inteiro("CODIGOFUNCCONTR");
      try {
        pl::TTransacao t(pl::nDMConexao(), 1);
        const std::string cpf = pl::FormatarInscrFederal(0, Texto("CPFTRAB"));
        auto pessoas = pl::ExecutarSQL("SELECT CODIGOFUNCPESSOA FROM FUNCPESSOA WHERE CPFFUNC = :C", pl::Variant(cpf));
        if (pessoas->Eof()) {
          // Nothing to store: the row stays as it was, and the clerk is told.
          avisos.AddAviso("Nenhum funcionário cadastrado com o CPF " + cpf + ": a alteração cadastral de " +
                              pl::FormatDateTime("dd/mm/yyyy", linhas_.FieldByName("DTALTERACAO")->AsDateTime()) +
                              " não foi gravada.",
                          empresa, contrato);
          continue;
        }
        for (; !pessoas->Eof(); pessoas->Next()) AtualizarPessoa(pessoas->Fields(0)->AsInteger());
        const Valores chave{empresa, Texto("CPFTRAB"), linhas_.FieldByName("DTALTERACAO")->AsVariant()};
        pl::ExecutarSQLDireto("UPDATE IMPXMLALTCADASTRAL SET STATUSFUNCPESSOA = 4 WHERE CODIGOEMPRESA = :E AND CPFTRAB "
                              "= :C AND DTALTERACAO = :D",
                              pl::Variant(chave));
        if (pl::nConfig().GetHabilitaAreaTrabalhoImportacao()) {
          auto ds = pl::ExecutarSQL("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE RECIBO = :R",
                                    pl::Variant(Texto("NRRECIBO")));
          std::int64_t codigo = !ds->Eof() && ds->Fields(0)->AsLargeInt() > 0 ? ds->Fields(0)->AsLargeInt() : 0;
          if (codigo <= 0) codigo = InserirNovaTransacao(Texto("NRRECIBO"));
          // A change without its transaction would later count as never sent.
          if (codigo <= 0) throw pl::Exception("a transação do eSocial não foi gravada.");
          pl::ExecutarSQLDireto("UPDATE IMPXMLALTCADASTRAL SET CODIGOTRANSACAO = :T WHERE CODIGOEMPRESA = :E AND "
                                "CPFTRAB = :C AND DTALTERACAO = :D",
                                pl::Variant(Valores{codigo, chave[0], chave[1], chave[2]}));
        }
        t.Commit();
      } catch (const std::exception& e) {
        ++falhas;
        avisos.AddErro(std::string("Ocorreram problemas ao persistir os dados: ") + e.what(), empresa, contrato);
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

  pl::TnClientDataSet& Linhas() { return linhas_; }

 private:
  int Inteiro(const char* campo) const {
    const pl::TField* f = linhas_.FieldByName(campo);
    return f->IsNull() ? 0 : f->AsInteger();
  }
  std::string Texto(const char* campo) const { return linhas_.FieldByName(campo)->AsString(); }

  void CarregarRegistros() {
    validando_ = true;
    linhas_.DisableControls();
    linhas_.EmptyDataSet();
    struct Fim {
      TnMoxDPPersistenciaAlteracaoCadastralImpXML& t;
      ~Fim() {
        t.linhas_.First();
        t.linhas_.EnableControls();
        t.validando_ = false;
      }
    } fim{*this};
    const int empresa = InteiroOuZero(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
    auto ds = pl::ExecutarSQL(
        "SELECT AC.CODIGOEMPRESA, E.NOMEESTAB, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, AC.CPFTRAB, AC.DTALTERACAO, AC.NMTRAB, "
        "AC.NMSOC, AC.SEXO, AC.RACACOR, AC.ESTCIV, AC.GRAUINSTR, AC.FONEPRINC, AC.EMAILPRINC, AC.TPLOGRAD, "
        "AC.DSCLOGRAD, AC.NRLOGRAD, AC.BAIRRO, AC.CEP, M.CODIGOMUNIC AS CODMUNIC, AC.UF, AC.DEFFISICA, AC.DEFVISUAL, "
        "AC.DEFAUDITIVA, AC.DEFMENTAL, AC.DEFINTELECTUAL, AC.REABREADAP, AC.INFOCOTA, AC.STATUSFUNCPESSOA, "
        "AC.NRRECIBO, AC.ESOCIALVERSAO FROM IMPXMLALTCADASTRAL AC JOIN ESTAB E ON E.CODIGOEMPRESA = AC.CODIGOEMPRESA "
        "AND E.CODIGOESTAB = 1 JOIN FUNCPESSOA FP ON CAST(REPLACE(REPLACE(FP.CPFFUNC, '.', ''), '-', '') AS "
        "VARCHAR(14)) = AC.CPFTRAB JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND "
        "FC.CODIGOEMPRESA = AC.CODIGOEMPRESA JOIN MUNICIPIO M ON M.SIGLAESTADO = AC.UF AND M.CODIGORAIS = "
        "CAST(AC.CODMUNIC AS VARCHAR(7)) WHERE AC.CODIGOEMPRESA = :PCODIGOEMPRESA ORDER BY AC.CPFTRAB, "
        "AC.DTALTERACAO, AC.STATUSFUNCPESSOA DESC, FC.CODIGOFUNCCONTR",
        pl::Variant(empresa));
    std::string cpfLembrado;
    for (; !ds->Eof(); ds->Next()) {
      linhas_.Append();
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const std::string n = ds->Fields(i)->FieldName();
        if (n != "STATUSFUNCPESSOA") linhas_.FieldByName(n)->SetValue(ds->Fields(i)->AsVariant());
      }
      linhas_.FieldByName("SELECAO")->SetAsBoolean(false);
      int status = spImportar;
      if (Texto("CPFTRAB") == cpfLembrado)
        status = spDuplicado;
      else
        cpfLembrado = Texto("CPFTRAB");
      const pl::TField* guardado = ds->FieldByName("STATUSFUNCPESSOA");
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
    const int status = Inteiro("STATUS");
    if (status == spNaoRelacionado || status == spImportado)
      campo.SetAsInteger(0);
    else if (status == spDuplicado &&
             pl::nMessageDlg("Existem históricos de alteração de dados cadastrais com data superior ao registro "
                             "selecionado. Deseja prosseguir com a gravação?",
                             pl::mtConfirmation, {"Sim", "Não"}) != 0)
      campo.SetAsInteger(0);
  }

  static int ContarHistorico(int pessoa) {
    return pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCPESSOAHS WHERE CODIGOFUNCPESSOA = :P", pl::Variant(pessoa))
        ->Fields(0)
        ->AsInteger();
  }

  // Substituto: the person registration module in import mode
  // (TnMoxDMFuncPessoa); it stores the fields the screen sets and queues the
  // change in the person history (the values before, 3, and after, 2).
  static void GravarPessoa(int pessoa, const std::vector<std::pair<std::string, pl::Variant>>& campos) {
    std::string sets;
    Valores v;
    for (const auto& [c, valor] : campos) {
      sets += (sets.empty() ? "" : ", ") + c + " = :P" + std::to_string(v.size());
      v.push_back(valor);
    }
    v.push_back(pessoa);
    pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET " + sets + " WHERE CODIGOFUNCPESSOA = :PPESSOA", pl::Variant(v));
    auto max = pl::ExecutarSQL("SELECT MAX(SEQHISTORICO) FROM FUNCPESSOAHS WHERE CODIGOFUNCPESSOA = :P",
                               pl::Variant(pessoa));
    const int seq = max->Eof() || max->Fields(0)->IsNull() ? 0 : max->Fields(0)->AsInteger();
    const pl::Variant agora = pl::Variant::FromDate(pl::Now());
    for (int op : {3, 2})
      pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOAHS (CODIGOFUNCPESSOA, SEQHISTORICO, OPERACAO, DATAHORALCTO) VALUES "
                            "(:P, :S, :O, :H)",
                            pl::Variant(Valores{pessoa, seq + (op == 3 ? 1 : 2), op, agora}));
  }

  void AtualizarPessoa(int pessoa) {
    const int antes = ContarHistorico(pessoa);
    auto tipo = pl::ExecutarSQL("SELECT CODIGOTIPOLOGR FROM TIPOLOGRADOURO WHERE SIGLA = :S",
                                pl::Variant(pl::Trim(Texto("TPLOGRAD"))));
    const int codigoTipo = tipo->Eof() || tipo->Fields(0)->IsNull() ? 0 : tipo->Fields(0)->AsInteger();
    const pl::TnESocialTrabalhadorBaseDePara depara;
    std::vector<std::pair<std::string, pl::Variant>> campos{
        {"NOMEFUNC", pl::Variant(Texto("NMTRAB"))},
        {"NOMESOCIAL", pl::Variant(Texto("NMSOC"))},
        {"SEXO", pl::Variant(pl::Trim(Texto("SEXO")) == "M" ? 1 : 2)},
        {"RACACOR", pl::Variant(depara.RacaCorDeParaTovaris(Inteiro("RACACOR")))},
        {"ESTADOCIVIL", pl::Variant(depara.EstadoCivilDeParaTovaris(Inteiro("ESTCIV")))},
        {"GRAUINSTR", pl::Variant(InteiroOuZero(Texto("GRAUINSTR")))},
        {"ENDERECO", pl::Variant(Texto("DSCLOGRAD"))},
        {"NUMEROENDER", pl::Variant(std::to_string(InteiroObrigatorio(Texto("NRLOGRAD"), "o número do logradouro")))},
        {"BAIRRO", pl::Variant(Texto("BAIRRO"))},
        {"CODIGOMUNIC", pl::Variant(Inteiro("CODMUNIC"))},
        {"SIGLAESTADO", pl::Variant(Texto("UF"))},
        {"ENDERELETR", pl::Variant(Texto("EMAILPRINC"))}};
    if (codigoTipo > 0) campos.push_back({"CODIGOTIPOLOGR", pl::Variant(codigoTipo)});
    // The CEP as its digits, padded to eight, in the 99999-999 mask.
    std::string cep = std::to_string(InteiroObrigatorio(Texto("CEP"), "o CEP"));
    cep.insert(0, cep.size() < 8 ? 8 - cep.size() : 0, '0');
    campos.push_back({"CEP", pl::Variant(cep.substr(0, 5) + "-" + cep.substr(5))});
    for (const auto& f : kFlags) campos.push_back({f[0], pl::Variant(Flag(Texto(f[1])))});
    const std::string fone = Texto("FONEPRINC");
    campos.push_back({"DDDCELULAR", pl::Variant(fone.size() > 9 ? fone.substr(0, 3) : std::string())});
    campos.push_back({"NUMEROCELULAR", pl::Variant(fone.size() > 9 ? fone.substr(3, 13) : fone)});
    GravarPessoa(pessoa, campos);
    // The change came from eSocial: the history rows it queued go.
    if (ContarHistorico(pessoa) > antes)
      for (int op : {2, 3})
        pl::ExecutarSQLDireto("DELETE FROM FUNCPESSOAHS WHERE CODIGOFUNCPESSOA = :P AND SEQHISTORICO = (SELECT "
                              "MAX(SEQHISTORICO) FROM FUNCPESSOAHS WHERE CODIGOFUNCPESSOA = :P2 AND OPERACAO = " +
                                  std::to_string(op) + ")",
                              pl::Variant(Valores{pessoa, pessoa}));
  }

  std::int64_t InserirNovaTransacao(const std::string& recibo) {
    const int empresa = Inteiro("CODIGOEMPRESA");
    const std::int64_t codigo = pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
    const std::string evento = pl::TneSocialEventoEnum::GetName(pl::TneSocialEvento::neS2205, pl::tiName);
    const pl::TDateTime hoje = pl::DataAtual();
    const auto cfg = pl::eSocialMox().PegarCFGEmpresa(empresa, true);
    if (TnMoxSqleSocialTransacao().Salvar(empresa, codigo, evento, PegarOrigem(), pl::nDMConexao()->CodigoUsuario(),
                                          static_cast<pl::TneSocialTipoAmbiente>(cfg.TipoAmbiente), hoje, hoje, hoje,
                                          pl::TneSocialUtil::PegarProximaDataInicialEnvio(empresa, hoje, evento),
                                          Inteiro("ESOCIALVERSAO"), recibo) != 1)
      return 0;
    return TnMoxSqleSocialTransacaoS2205().Salvar(empresa, codigo, Inteiro("CODIGOFUNCCONTR")) == 1 ? codigo : 0;
  }

  pl::TnClientDataSet linhas_;
  pl::IWizardControl* controle_ = nullptr;
  std::unique_ptr<TnMoxGerenciadorSelecionador> selecionador_;
  bool validando_ = false;
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPPersistenciaAlteracaoCadastralImpXML);
