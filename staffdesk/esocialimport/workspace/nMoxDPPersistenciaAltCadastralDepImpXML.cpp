// Persistence of the dependants the staged S-2205 changes carry: each ticked
// dependant is inserted, or updated when one of the same CPF exists, on every
// contract of the worker in the company, in its own transaction, with the
// eSocial transaction of its imported receipt.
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
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/engine/nMoxNaoPeriodicosUtil.h"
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

int InteiroObrigatorio(const std::string& texto, const char* campo) {
  const std::string t = pl::Trim(texto);
  bool ok = !t.empty() && t.size() <= 9;
  for (char c : t) ok = ok && c >= '0' && c <= '9';
  if (!ok) throw pl::Exception("\"" + t + "\" não é um valor inteiro válido para " + campo + ".");
  return std::stoi(t);
}

constexpr const char* kRegistro[] = {"SIGLAESTADO", "CARTORIO",  "LIVROREG",         "FOLHALIVROREG",
                                     "NUMEROREG",   "MATRICULA", "NUMDECLARNASCVIVO"};

}  // namespace

class TnMoxDPPersistenciaAltCadastralDepImpXML : public pl::TnDMDovodOrozacxGrid, public pl::IWizardItem {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
    a.SetCaption("Persistência Afastamento");
    a.SetControlaDireito(false);
  }

  void DataModuleCreate() override {
    pl::TnDMDovodOrozacxGrid::DataModuleCreate();
    SetNaoCriarTrans(true);
    linhas_.SetName("nClientDataSetAltCadastralDep");
    struct {
      const char* nome;
      pl::TFieldType tipo;
      int tamanho;
    } campos[] = {{"SELECIONADO", pl::ftSmallint, 0},   {"CODIGOEMPRESA", pl::ftSmallint, 0},
                  {"NOMEESTAB", pl::ftString, 100},      {"CODIGOFUNCCONTR", pl::ftInteger, 0},
                  {"NOMEFUNC", pl::ftString, 100},       {"CPFTRAB", pl::ftString, 11},
                  {"DTALTERACAO", pl::ftDate, 0},        {"TPDEP", pl::ftString, 2},
                  {"NMDEP", pl::ftString, 70},           {"DTNASCTO", pl::ftDate, 0},
                  {"SEXODEP", pl::ftString, 1},          {"CPFDEP", pl::ftString, 11},
                  {"DEPIRRF", pl::ftString, 1},          {"DEPSF", pl::ftString, 1},
                  {"INCTRAB", pl::ftString, 1},          {"SIGLAESTADO", pl::ftString, 2},
                  {"NACIONALIDADE", pl::ftString, 60},   {"CODIGOMUNIC", pl::ftInteger, 0},
                  {"CARTORIO", pl::ftString, 60},        {"LIVROREG", pl::ftString, 20},
                  {"FOLHALIVROREG", pl::ftString, 20},   {"NUMEROREG", pl::ftString, 20},
                  {"ENTREGACERT", pl::ftDate, 0},        {"MATRICULA", pl::ftString, 40},
                  {"NUMDECLARNASCVIVO", pl::ftString, 20}, {"STATUS", pl::ftInteger, 0},
                  {"ESOCIALVERSAO", pl::ftSmallint, 0},  {"NRRECIBO", pl::ftString, 60},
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
    pl::TnGradeTela& g = form.CriarGrade(&linhas_, "nClientDataSetAltCadastralDep");
    g.Caption = "Persistir Afastamento";
    g.SetChave("CODIGOEMPRESA;CPFTRAB;DTALTERACAO;TPDEP;NMDEP;CODIGOFUNCCONTR");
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
      const int empresa = Inteiro("CODIGOEMPRESA");
      try {
        pl::TTransacao t(pl::nDMConexao(), 1);
        const std::string cpf = pl::FormatarInscrFederal(0, Texto("CPFTRAB"));
        auto contratos = pl::ExecutarSQL(
            "SELECT FC.CODIGOFUNCCONTR FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = "
            "FC.CODIGOFUNCPESSOA WHERE FP.CPFFUNC = :PCPFFUNC AND FC.CODIGOEMPRESA = :E ORDER BY FC.CODIGOFUNCCONTR",
            pl::Variant(Valores{cpf, empresa}));
        if (contratos->Eof()) {
          // Nothing to store: the row stays as it was, and the clerk is told.
          avisos.AddAviso("Nenhum contrato do funcionário de CPF " + cpf + " na empresa: o dependente " +
                              Texto("NMDEP") + " não foi gravado.",
                          empresa, Inteiro("CODIGOFUNCCONTR"));
          continue;
        }
        const int parentesco = InteiroObrigatorio(Texto("TPDEP"), "o tipo de dependente");
        for (; !contratos->Eof(); contratos->Next()) {
          const int contrato = contratos->Fields(0)->AsInteger();
          const std::int64_t antes = TnMoxNaoPeriodicosUtil::MaiorSeqHistorico("DEPENDENTEHS", empresa, contrato);
          GravarDependente(empresa, contrato, parentesco);
          // The dependant came from eSocial: the history rows it queued go.
          TnMoxNaoPeriodicosUtil::ExcluirHistorico("DEPENDENTEHS", empresa, contrato, antes);
        }
        const pl::TField* entrega = linhas_.FieldByName("ENTREGACERT");
        const Valores chave{empresa, Texto("CPFTRAB"), linhas_.FieldByName("DTALTERACAO")->AsVariant(),
                            Texto("TPDEP"), Texto("NMDEP"), linhas_.FieldByName("DTNASCTO")->AsVariant()};
        const std::string onde =
            " WHERE CODIGOEMPRESA = :E AND CPFTRAB = :C AND DTALTERACAO = :D AND TPDEP = :T AND NMDEP = :N AND "
            "DTNASCTO = :DN";
        Valores v;
        std::string sets = "STATUSDEPENDENTE = 4";
        for (const char* c : kRegistro) {
          sets += std::string(", ") + c + " = :P" + std::to_string(v.size());
          v.push_back(linhas_.FieldByName(c)->AsVariant());
        }
        sets += ", NACIONALIDADE = :PNAC, CODIGOMUNIC = :PMUN";
        v.push_back(linhas_.FieldByName("NACIONALIDADE")->AsVariant());
        v.push_back(linhas_.FieldByName("CODIGOMUNIC")->AsVariant());
        if (!entrega->IsNull() && entrega->AsDateTime() > 0) {
          sets += ", ENTREGACERT = :PENT";
          v.push_back(pl::Variant::FromDate(entrega->AsDateTime()));
        }
        v.insert(v.end(), chave.begin(), chave.end());
        pl::ExecutarSQLDireto("UPDATE IMPXMLALTCADASTRALDEP SET " + sets + onde, pl::Variant(v));
        if (pl::nConfig().GetHabilitaAreaTrabalhoImportacao()) {
          auto ds = pl::ExecutarSQL("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE RECIBO = :R",
                                    pl::Variant(Texto("NRRECIBO")));
          std::int64_t codigo = !ds->Eof() && ds->Fields(0)->AsLargeInt() > 0 ? ds->Fields(0)->AsLargeInt() : 0;
          if (codigo <= 0) codigo = InserirNovaTransacao(Texto("NRRECIBO"));
          // A dependant without its transaction would later count as never sent.
          if (codigo <= 0) throw pl::Exception("a transação do eSocial não foi gravada.");
          Valores vt{codigo};
          vt.insert(vt.end(), chave.begin(), chave.end());
          pl::ExecutarSQLDireto("UPDATE IMPXMLALTCADASTRALDEP SET CODIGOTRANSACAO = :PCOD" + onde, pl::Variant(vt));
        }
        t.Commit();
      } catch (const std::exception& e) {
        ++falhas;
        avisos.AddErro(std::string("Ocorreram problemas ao persistir os dados: ") + e.what(), empresa,
                       Inteiro("CODIGOFUNCCONTR"));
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
      TnMoxDPPersistenciaAltCadastralDepImpXML& t;
      ~Fim() {
        t.linhas_.First();
        t.linhas_.EnableControls();
        t.validando_ = false;
      }
    } fim{*this};
    const int empresa = InteiroOuZero(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
    auto ds = pl::ExecutarSQL(
        "SELECT AC.CODIGOEMPRESA, E.NOMEESTAB, FC.CODIGOFUNCCONTR, FC.DATAADM, FP.NOMEFUNC, AC.CPFTRAB, "
        "AC.DTALTERACAO, AC.TPDEP, AC.NMDEP, AC.DTNASCTO, AC.SEXODEP, AC.CPFDEP, AC.DEPIRRF, AC.DEPSF, AC.INCTRAB, "
        "AC.SIGLAESTADO, AC.NACIONALIDADE, AC.CODIGOMUNIC, AC.CARTORIO, AC.LIVROREG, AC.FOLHALIVROREG, "
        "AC.NUMEROREG, AC.ENTREGACERT, AC.MATRICULA, AC.NUMDECLARNASCVIVO, AC.STATUSDEPENDENTE, AC.NRRECIBO, "
        "AC.ESOCIALVERSAO FROM IMPXMLALTCADASTRALDEP AC JOIN ESTAB E ON E.CODIGOEMPRESA = AC.CODIGOEMPRESA AND "
        "E.CODIGOESTAB = 1 JOIN FUNCPESSOA FP ON CAST(REPLACE(REPLACE(FP.CPFFUNC, '.', ''), '-', '') AS "
        "VARCHAR(14)) = AC.CPFTRAB JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND "
        "FC.CODIGOEMPRESA = AC.CODIGOEMPRESA WHERE AC.CODIGOEMPRESA = :PCODIGOEMPRESA ORDER BY AC.CPFTRAB, AC.NMDEP, "
        "AC.DTALTERACAO, FC.CODIGOFUNCCONTR",
        pl::Variant(empresa));
    std::string lembrado;
    for (; !ds->Eof(); ds->Next()) {
      linhas_.Append();
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const std::string n = ds->Fields(i)->FieldName();
        if (n != "STATUSDEPENDENTE" && n != "DATAADM" && n != "ENTREGACERT")
          linhas_.FieldByName(n)->SetValue(ds->Fields(i)->AsVariant());
      }
      // Without a delivery date the certificate counts as delivered at admission.
      const pl::TField* entrega = ds->FieldByName("ENTREGACERT");
      linhas_.FieldByName("ENTREGACERT")
          ->SetValue(!entrega->IsNull() && entrega->AsDateTime() > 0 ? entrega->AsVariant()
                                                                      : ds->FieldByName("DATAADM")->AsVariant());
      linhas_.FieldByName("SELECAO")->SetAsBoolean(false);
      const std::string chave = Texto("CPFTRAB") + "|" + Texto("TPDEP") + "|" + Texto("NMDEP") + "|" +
                                std::to_string(linhas_.FieldByName("DTNASCTO")->AsDateTime());
      int status = spImportar;
      if (chave == lembrado)
        status = spDuplicado;
      else
        lembrado = chave;
      const pl::TField* guardado = ds->FieldByName("STATUSDEPENDENTE");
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
             pl::nMessageDlg("Existem históricos de alteração de dados cadastrais de dependentes com data superior "
                             "ao registro selecionado. Deseja prosseguir com a gravação?",
                             pl::mtConfirmation, {"Sim", "Não"}) != 0)
      campo.SetAsInteger(0);
  }

  // Substituto: the dependant registration module in import mode
  // (TnMoxDMDependente); it stores the fields the screen sets and queues the
  // change in the dependant history (1 inclusion, 2 change).
  void GravarDependente(int empresa, int contrato, int tipoDependente) {
    const std::string cpfDep = Texto("CPFDEP").empty() ? std::string() : pl::FormatarInscrFederal(0, Texto("CPFDEP"));
    auto existente = pl::ExecutarSQL("SELECT CODIGODEPEND FROM DEPENDENTE WHERE CODIGOEMPRESA = :E AND "
                                     "CODIGOFUNCCONTR = :F AND CPFDEPEND = :C",
                                     pl::Variant(Valores{empresa, contrato, cpfDep}));
    const bool novo = existente->Eof();
    int codigo;
    if (novo) {
      auto max = pl::ExecutarSQL("SELECT MAX(CODIGODEPEND) FROM DEPENDENTE WHERE CODIGOFUNCCONTR = :F",
                                 pl::Variant(contrato));
      codigo = (max->Eof() || max->Fields(0)->IsNull() ? 0 : max->Fields(0)->AsInteger()) + 1;
    } else {
      codigo = existente->Fields(0)->AsInteger();
    }
    const std::string sexo = pl::Trim(Texto("SEXODEP"));
    const pl::TField* entrega = linhas_.FieldByName("ENTREGACERT");
    std::vector<std::pair<std::string, pl::Variant>> campos{
        {"CPFDEPEND", pl::Variant(cpfDep)},
        {"NOMEDEPEND", pl::Variant(Texto("NMDEP"))},
        {"DATANASC", linhas_.FieldByName("DTNASCTO")->AsVariant()},
        {"PARENTESCO", pl::Variant(pl::TneSocialUtil::PegarParentescoXML(tipoDependente))},
        {"SEXO", pl::Variant(sexo == "M" ? 1 : sexo == "F" ? 2 : 0)},
        {"GRAUINSTR", pl::Variant(0)},
        {"ESTADOCIVIL", pl::Variant(0)},
        {"IDADELIMSALFAM", pl::Variant(pl::Trim(Texto("DEPSF")) == "S" ? 14 : 0)},
        {"FORMACONTROLEIR", pl::Variant(1)},
        {"INCAPAZTRABALHAR", pl::Variant(std::string(pl::Trim(Texto("INCTRAB")) == "S" ? "1" : "0"))},
        {"IDADELIMIR", pl::Variant(pl::Trim(Texto("DEPIRRF")) == "S" ? 21 : 0)},
        {"NACIONALIDADE", pl::Variant(InteiroOuZero(Texto("NACIONALIDADE")))},
        {"CODIGOMUNIC", pl::Variant(Inteiro("CODIGOMUNIC"))},
        {"FUMANTE", pl::Variant(std::string("0"))},
        {"CONSOMEALCOOL", pl::Variant(std::string("0"))},
        {"IDADEMINCRECHE", pl::Variant(0)}};
    for (const char* c : kRegistro) campos.push_back({c, pl::Variant(Texto(c))});
    if (!entrega->IsNull() && entrega->AsDateTime() > 0)
      campos.push_back({"ENTREGACERT", pl::Variant::FromDate(entrega->AsDateTime())});
    Valores v;
    if (novo) {
      std::string cols = "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND", pars = ":E, :F, :D";
      v = {empresa, contrato, codigo};
      for (const auto& [c, valor] : campos) {
        cols += ", " + c;
        pars += ", :P" + std::to_string(v.size());
        v.push_back(valor);
      }
      pl::ExecutarSQLDireto("INSERT INTO DEPENDENTE (" + cols + ") VALUES (" + pars + ")", pl::Variant(v));
    } else {
      std::string sets;
      for (const auto& [c, valor] : campos) {
        sets += (sets.empty() ? "" : ", ") + c + " = :P" + std::to_string(v.size());
        v.push_back(valor);
      }
      v.insert(v.end(), {pl::Variant(empresa), pl::Variant(contrato), pl::Variant(codigo)});
      pl::ExecutarSQLDireto("UPDATE DEPENDENTE SET " + sets +
                                " WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND CODIGODEPEND = :D",
                            pl::Variant(v));
    }
    auto max = pl::ExecutarSQL("SELECT MAX(SEQHISTORICO) FROM DEPENDENTEHS WHERE CODIGOEMPRESA = :E",
                               pl::Variant(empresa));
    const int seq = (max->Eof() || max->Fields(0)->IsNull() ? 0 : max->Fields(0)->AsInteger()) + 1;
    pl::ExecutarSQLDireto("INSERT INTO DEPENDENTEHS (CODIGOEMPRESA, SEQHISTORICO, CODIGOFUNCCONTR, CODIGODEPEND, "
                          "OPERACAO, DATAHORALCTO) VALUES (:E, :S, :F, :D, :O, :H)",
                          pl::Variant(Valores{empresa, seq, contrato, codigo, novo ? 1 : 2,
                                              pl::Variant::FromDate(pl::Now())}));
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

PL_REGISTER_CLASS(staffdesk::TnMoxDPPersistenciaAltCadastralDepImpXML);
