// Persistence of the staged S-1200 remunerations: each ticked contract,
// period and calculation type has its items of related rubrics posted as
// calculated events of the calculation period of its competence (found or
// created, the contract enrolled), the staged items marked 4 and the event
// recorded as an S-1200 transaction. One database transaction per period.
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/brand/BuscasCPF.h"
#include "platform/brand/Feriados.h"
#include "platform/brand/FormatDocumentos.h"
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
#include "platform/screens/ParamItem.h"
#include "platform/screens/Variantes.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/persistence/nMoxRegrasRemuneracaoImpXML.h"
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaHistoricoImpXML.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacao.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacaoPersistencia.h"
#include "wagebase/salarypayment/Moxomascevento.h"
#include "wagebase/shared-rules/nMoxUtilLctoEvento.h"

namespace staffdesk {

namespace {

int Inteiro(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : pl::VarToIntDef(f->AsVariant(), 0);
}

std::string Texto(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? std::string() : f->AsString();
}

double Numero(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0.0 : f->AsFloat();
}

double Arredondar4(double v) { return std::round(v * 10000.0) / 10000.0; }

// A receipt that names no event in eSocial.
bool ReciboVazio(const std::string& recibo) {
  const std::string r = pl::Trim(recibo);
  return r.empty() || r == "0";
}

enum { srNaoRelacionado = 1, srImportar = 2, srImportado = 4 };

// The grid row of a contract, period and calculation type.
using TChaveLinha = std::tuple<int, int, std::string, int>;

}  // namespace

class TnMoxDPPersistenciaRemuneracaoImpXML : public pl::TnDMDovodOrozacxGrid, public pl::IWizardItem {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
    a.SetCaption("Persistência Remuneração");
    a.SetControlaDireito(false);
  }

  std::span<const pl::ParamItemDef> FormParams() const override {
    static const pl::ParamItemDef form[] = {
        {.Alias = "pDiaPagtoDecimoIntegral", .Caption = "Dia Pagto. 13º Integral", .Dicionario = "SELECAODIA",
         .Tipo = pl::TnTipoValor::Texto},
        {.Alias = "pDiaPagtoDecimoAdiantamento", .Caption = "Dia Pagto. 13º Adiantamento", .Dicionario = "SELECAODIA",
         .Tipo = pl::TnTipoValor::Texto},
        {.Alias = "pDiaPagtoAdiantamentoSalario", .Caption = "Dia Pagto. Adiantamento Salário",
         .Dicionario = "SELECAODIA", .Tipo = pl::TnTipoValor::Texto},
        {.Alias = "pDiaPagtoPLR", .Caption = "Dia Pagto. PLR", .Dicionario = "SELECAODIA",
         .Tipo = pl::TnTipoValor::Texto},
        {.Alias = "pHoraCentesimal", .Caption = "Utiliza Hora Centesimal", .Dicionario = "DICSIMNAO"},
    };
    return form;
  }

  void DataModuleCreate() override {
    pl::TnDMDovodOrozacxGrid::DataModuleCreate();
    SetNaoCriarTrans(true);
    linhas_.SetName("nClientDataSetRemuneracao");
    struct {
      const char* nome;
      pl::TFieldType tipo;
      int tamanho;
      const char* rotulo;
    } campos[] = {{"SELECIONADO", pl::ftSmallint, 0, ""},
                  {"CODIGOEMPRESA", pl::ftSmallint, 0, "Código Empresa"},
                  {"CODIGOFUNCCONTR", pl::ftInteger, 0, "Código Funcionário"},
                  {"NOMEFUNC", pl::ftString, 70, "Nome Funcionário"},
                  {"PERAPUR", pl::ftString, 30, "Período Apuração"},
                  {"CODIGOTIPOCALC", pl::ftSmallint, 0, "Tipo Cálculo"},
                  {"STATUS", pl::ftSmallint, 0, "Status"},
                  {"ESOCIALVERSAO", pl::ftSmallint, 0, ""},
                  {"NRRECIBO", pl::ftString, 23, ""},
                  {"SELECAO", pl::ftBoolean, 0, ""}};
    for (const auto& c : campos) linhas_.AddField(c.nome, c.tipo, c.tamanho);
    linhas_.CreateDataSet();
    for (const auto& c : campos) linhas_.FieldByName(c.nome)->DisplayLabel = c.rotulo;
    linhas_.SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
    selecionador_ = std::make_unique<TnMoxGerenciadorSelecionador>(linhas_, "SELECIONADO");
  }

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    pl::TnDMDovodOrozacxGrid::DepoisConfigurar(form);
    GetGerenteGrid().SetDataSet(&linhas_);
    GetGerenteGrid().SetGridAutoInsert(false);
    pl::TnGradeTela& g = form.CriarGrade(&linhas_, "nClientDataSetRemuneracao");
    g.Caption = "Persistir Remuneracao";
    g.SetChave("CODIGOEMPRESA;CODIGOFUNCCONTR;PERAPUR;CODIGOTIPOCALC");
    g.SetColunasCheckBox("SELECIONADO");
    g.SetColunasReadOnly("CODIGOEMPRESA;CODIGOFUNCCONTR;NOMEFUNC;PERAPUR;CODIGOTIPOCALC;STATUS");
    g.SetColunasOcultas("ESOCIALVERSAO;NRRECIBO;SELECAO");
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
  void Show() override {
    SetControlValues("pHoraCentesimal", pl::PegarValorExternalVar("gHoraCent"));
    Executar();
  }
  void Hide() override {}

  std::string PegarOrigem(int empresa, int contrato) const {
    return "Portabilidade Tabela: IMPXMLREMUNERACAO CODIGOEMPRESA= " + std::to_string(empresa) +
           "CODIGOFUNCCONTR= " + std::to_string(contrato);
  }

  void PersistirSelecionados();

 private:
  void CarregarDados();
  void GridEditValueChanged(pl::TField& campo);
  std::vector<TnItemRemuneracao> LerItens(const TnDiasPagtoRemuneracao& dias);
  // Posts the items of one period inside the caller's transaction; `atual`
  // follows the item being posted, `postados` counts the items posted.
  void PersistirPeriodoItens(const TnChavePeriodoRemuneracao& chave, const std::vector<TnItemRemuneracao>& itens,
                             const std::set<TChaveLinha>& selecionadas, std::map<std::string, std::int64_t>& transacoes,
                             const TnItemRemuneracao*& atual, int& postados);
  pl::TDateTime PegarDataPagamento(int empresa, pl::TDateTime compet, pl::TDateTime padrao);
  double FormatarReferencia(TmoxOMascEvento& mascara, int contrato, int evento, double qtd);
  std::int64_t PegarTransacaoPorRecibo(const TnItemRemuneracao& item, pl::TDateTime compet);
  std::int64_t InserirNovaTransacao(const TnItemRemuneracao& item, pl::TDateTime compet);

  struct TCfg {
    int tabFeriado = 0, prazo = 0;
    bool adiantamento = false;
  };

  pl::TnClientDataSet linhas_;
  pl::IWizardControl* controle_ = nullptr;
  std::unique_ptr<TnMoxGerenciadorSelecionador> selecionador_;
  bool validando_ = false;
  int empresaF7_ = 0;
  std::map<int, TCfg> cfg_;
};

void TnMoxDPPersistenciaRemuneracaoImpXML::CarregarDados() {
  validando_ = true;
  linhas_.DisableControls();
  linhas_.EmptyDataSet();
  struct Fim {
    TnMoxDPPersistenciaRemuneracaoImpXML& t;
    ~Fim() {
      t.linhas_.First();
      t.linhas_.EnableControls();
      t.validando_ = false;
    }
  } fim{*this};
  empresaF7_ = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), 0);
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT CODIGOEMPRESA, CODIGOFUNCCONTR, CPFFUNC, NOMEFUNC, PERAPUR, TIPOCALCULO, STATUSINFOPERAPUR, "
      "EVENTONAORELACIONADO, ESOCIALVERSAO, NRRECIBO, DTPGTO FROM (" +
          SelectItensRemuneracao() +
          ") REMUN ORDER BY CODIGOEMPRESA, PERAPUR, TIPOCALCULO, DTPGTO, CODIGOFUNCCONTR, EVENTONAORELACIONADO DESC",
      pl::Variant(empresaF7_));
  int ultContrato = 0, ultTipo = 0;
  std::string ultPeriodo;
  for (; !ds->Eof(); ds->Next()) {
    const int contrato = Inteiro(*ds, "CODIGOFUNCCONTR");
    const int tipo = pl::StrToIntDef(Texto(*ds, "TIPOCALCULO"), 0);
    const std::string periodo = Texto(*ds, "PERAPUR");
    if (contrato == ultContrato && tipo == ultTipo && periodo == ultPeriodo) continue;
    ultContrato = contrato;
    ultTipo = tipo;
    ultPeriodo = periodo;
    linhas_.Append();
    linhas_.FieldByName("CODIGOEMPRESA")->SetValue(ds->FieldByName("CODIGOEMPRESA")->AsVariant());
    linhas_.FieldByName("CODIGOFUNCCONTR")->SetAsInteger(contrato);
    linhas_.FieldByName("NOMEFUNC")->SetValue(ds->FieldByName("NOMEFUNC")->AsVariant());
    linhas_.FieldByName("PERAPUR")->SetAsString(periodo);
    linhas_.FieldByName("CODIGOTIPOCALC")->SetAsInteger(tipo);
    linhas_.FieldByName("ESOCIALVERSAO")->SetValue(ds->FieldByName("ESOCIALVERSAO")->AsVariant());
    int status = pl::StrToIntDef(Texto(*ds, "EVENTONAORELACIONADO"), 0) > 0 ? srNaoRelacionado : srImportar;
    if (Inteiro(*ds, "STATUSINFOPERAPUR") > 0) status = Inteiro(*ds, "STATUSINFOPERAPUR");
    linhas_.FieldByName("STATUS")->SetAsInteger(status);
    linhas_.FieldByName("SELECIONADO")->SetAsInteger(status == srImportar ? 1 : 0);
    linhas_.FieldByName("SELECAO")->SetAsBoolean(false);
    linhas_.Post();
  }
}

void TnMoxDPPersistenciaRemuneracaoImpXML::GridEditValueChanged(pl::TField& campo) {
  if (validando_ || campo.FieldName() != "SELECIONADO") return;
  validando_ = true;
  struct Fim {
    bool& v;
    ~Fim() { v = false; }
  } fim{validando_};
  if (campo.AsInteger() == 1 && Inteiro(linhas_, "STATUS") != srImportar) campo.SetAsInteger(0);
}

std::vector<TnItemRemuneracao> TnMoxDPPersistenciaRemuneracaoImpXML::LerItens(const TnDiasPagtoRemuneracao& dias) {
  auto ds = pl::ExecutarSQL("SELECT * FROM (" + SelectItensRemuneracao() + ") REMUN", pl::Variant(empresaF7_));
  std::vector<TnItemRemuneracao> itens;
  itens.reserve(ds->RecordCount());
  const pl::TField* dtPgto = ds->FieldByName("DTPGTO");
  for (; !ds->Eof(); ds->Next()) {
    TnItemRemuneracao i;
    i.Empresa = Inteiro(*ds, "CODIGOEMPRESA");
    i.Contrato = Inteiro(*ds, "CODIGOFUNCCONTR");
    i.Tipo = pl::StrToIntDef(Texto(*ds, "TIPOCALCULO"), 1);
    i.Evento = Inteiro(*ds, "CODIGOEVENTO");
    i.IndApuracao = Inteiro(*ds, "INDAPURACAO");
    i.TpInsc = Inteiro(*ds, "TPINSC");
    i.Status = Inteiro(*ds, "STATUSINFOPERAPUR");
    i.Versao = Inteiro(*ds, "ESOCIALVERSAO");
    i.PerApur = pl::Trim(Texto(*ds, "PERAPUR"));
    i.PerApurOriginal = Texto(*ds, "PERAPURORIGINAL");
    i.DataPgto = dtPgto->IsNull() ? DataPagamentoSemS1210(i.PerApur, DiaPagamentoDoTipo(dias, i.Tipo))
                                  : pl::DateOf(dtPgto->AsDateTime());
    i.Qtd = Numero(*ds, "QTDRUBR");
    i.Valor = Numero(*ds, "VRRUBR");
    i.IdEvento = Texto(*ds, "IDEVENTO");
    i.CpfTrab = Texto(*ds, "CPFTRAB");
    i.IdeDmDev = Texto(*ds, "IDEDMDEV");
    i.NrInsc = Texto(*ds, "NRINSC");
    i.CodRubr = Texto(*ds, "CODRUBR");
    i.CodLotacao = Texto(*ds, "CODLOTACAO");
    i.Matricula = Texto(*ds, "MATRICULA");
    i.IdeTabRubr = Texto(*ds, "IDETABRUBR");
    i.NrRecibo = Texto(*ds, "NRRECIBO");
    const pl::TField* tr = ds->FieldByName("CODIGOTRANSACAO");
    i.CodigoTransacao = tr->IsNull() ? 0 : tr->AsLargeInt();
    itens.push_back(std::move(i));
  }
  return itens;
}

void TnMoxDPPersistenciaRemuneracaoImpXML::PersistirSelecionados() {
  const TnDiasPagtoRemuneracao dias{Param("pDiaPagtoDecimoIntegral"), Param("pDiaPagtoDecimoAdiantamento"),
                                    Param("pDiaPagtoAdiantamentoSalario"), Param("pDiaPagtoPLR")};
  if (const std::string erro = ValidarDiasPagamento(dias); !erro.empty()) {
    pl::nMessageDlg(erro, pl::mtWarning, {"OK"});
    return;
  }
  pl::TnAviso avisos(GetMsgTreeLista());
  linhas_.DisableControls();
  struct Fim {
    TnMoxDPPersistenciaRemuneracaoImpXML& t;
    ~Fim() {
      t.CarregarDados();
      t.linhas_.EnableControls();
    }
  } fim{*this};

  const bool web = pl::EhHttpExe();
  std::set<TChaveLinha> selecionadas;
  for (linhas_.First(); !linhas_.Eof(); linhas_.Next()) {
    const bool tomada = web ? linhas_.FieldByName("SELECAO")->AsBoolean() : Inteiro(linhas_, "SELECIONADO") == 1;
    if (tomada)
      selecionadas.insert({Inteiro(linhas_, "CODIGOEMPRESA"), Inteiro(linhas_, "CODIGOFUNCCONTR"),
                           pl::Trim(Texto(linhas_, "PERAPUR")), Inteiro(linhas_, "CODIGOTIPOCALC")});
  }

  cfg_.clear();
  auto grupos = AgruparItensRemuneracao(LerItens(dias));
  // Transactions committed by this run, by staged event (company, event id, CPF).
  std::map<std::string, std::int64_t> transacoes;
  int falhas = 0, gravados = 0;
  for (auto& [chave, todos] : grupos) {
    std::vector<TnItemRemuneracao> itens;
    for (const auto& i : todos)
      if (i.Evento > 0 && i.Status != 4) itens.push_back(i);
    if (itens.empty()) continue;
    const TnItemRemuneracao* atual = &itens.front();
    try {
      std::map<std::string, std::int64_t> novas = transacoes;
      int postados = 0;
      {
        pl::TTransacao t(pl::nDMConexao(), 1);
        postados = 0;
        PersistirPeriodoItens(chave, itens, selecionadas, novas, atual, postados);
        t.Commit();
      }
      transacoes = std::move(novas);
      gravados += postados;
    } catch (const std::exception& e) {
      ++falhas;
      avisos.AddErro("Ocorreram problemas ao persistir os dados, Cód. Empresa: " + std::to_string(atual->Empresa) +
                         " Cód. Funcionário: " + std::to_string(atual->Contrato) +
                         " Período Apuração: " + atual->PerApur + " Cód. Tipo Cálculo: " + std::to_string(atual->Tipo) +
                         " Erro: " + e.what(),
                     atual->Empresa, atual->Contrato);
    }
  }
  if (falhas > 0)
    avisos.AddMensagemFinal(pl::ntMsgErro,
                            "Persistência de dados concluída com " + std::to_string(falhas) + " erro(s).");
  else if (gravados == 0)
    avisos.AddMensagemFinal(pl::ntMsgAviso, "Nenhum item foi persistido.");
  else
    avisos.AddMensagemFinal(pl::ntMsgConfirmacao, "Persistência de dados concluída!");
  avisos.Listar();
}

void TnMoxDPPersistenciaRemuneracaoImpXML::PersistirPeriodoItens(const TnChavePeriodoRemuneracao& chave,
                                                                 const std::vector<TnItemRemuneracao>& itens,
                                                                 const std::set<TChaveLinha>& selecionadas,
                                                                 std::map<std::string, std::int64_t>& transacoes,
                                                                 const TnItemRemuneracao*& atual, int& postados) {
  const auto& [empresa, tipo, periodo] = chave;
  const pl::TDateTime competIni = CompetenciaDoTexto(periodo);
  if (competIni == 0) throw pl::Exception("Período de apuração inválido: " + periodo);
  const pl::TDateTime competFim = pl::DateOf(pl::EndOfTheMonth(competIni));
  const bool areaTrabalho = pl::nConfig().GetHabilitaAreaTrabalhoImportacao();
  TmoxOMascEvento mascara;
  mascara.SetCodigoEmpresa(empresa);
  std::unique_ptr<TnMoxUtilLctoEvento> util;
  TnSomasEventos somas;
  std::set<std::pair<int, int>> inscritos;  // period, contract
  pl::TAdiamentoGravacao adiamento;
  for (const auto& item : itens) {
    atual = &item;
    if (item.DataPgto == 0) throw pl::Exception("Data de pagamento inválida no período " + item.PerApur);
    const pl::TDateTime pgto = PegarDataPagamento(empresa, competIni, item.DataPgto);
    if (!util) {
      util.reset(TnMoxUtilLctoEvento::Create(empresa, competIni, competFim, item.IdeDmDev, true, pgto, tipo));
      util->SetGravacaoExclusiva(true);
    }
    util->SetIdeDmDev(item.IdeDmDev);
    util->VerificaCriaPerCalculo();
    const int perCalculo = util->RetornaCodigoPerCalculoIns();
    if (!selecionadas.count({empresa, item.Contrato, item.PerApur, tipo})) continue;
    if (inscritos.insert({perCalculo, item.Contrato}).second) util->InserirFuncPerCalculo(item.Contrato, perCalculo);
    somas.Somar(item.Contrato, item.Evento, FormatarReferencia(mascara, item.Contrato, item.Evento, item.Qtd),
                item.Valor);
    pl::ExecutarSQLDireto(
        "UPDATE IMPXMLINFOPERAPUR SET STATUSINFOPERAPUR = 4 WHERE CODIGOEMPRESA = :E AND INDAPURACAO = :IA AND "
        "CPFTRAB = :C AND PERAPUR = :P AND COALESCE(IDEDMDEV, '') = :D AND COALESCE(TPINSC, 0) = :TI AND "
        "COALESCE(NRINSC, '') = :NI AND COALESCE(CODRUBR, '') = :R AND COALESCE(CODLOTACAO, '') = :L AND "
        "COALESCE(MATRICULA, '') = :M AND COALESCE(IDETABRUBR, '') = :TR",
        pl::VarArrayOf({empresa, item.IndApuracao, item.CpfTrab, item.PerApurOriginal, item.IdeDmDev, item.TpInsc,
                        item.NrInsc, item.CodRubr, item.CodLotacao, item.Matricula, item.IdeTabRubr}));
    ++postados;
    if (!areaTrabalho) continue;
    const std::string evento = std::to_string(empresa) + "|" + item.IdEvento + "|" + item.CpfTrab;
    auto it = transacoes.find(evento);
    std::int64_t codigo = it != transacoes.end() ? it->second : item.CodigoTransacao;
    if (codigo <= 0) {
      codigo = PegarTransacaoPorRecibo(item, competIni);
      // An event posted without its transaction would later count as never sent.
      if (codigo <= 0) throw pl::Exception("a transação do eSocial não foi gravada.");
      pl::ExecutarSQLDireto("UPDATE IMPXMLREMUNERACAO SET CODIGOTRANSACAO = :T WHERE CODIGOEMPRESA = :E AND "
                            "IDEVENTO = :I AND CPFTRAB = :C",
                            pl::VarArrayOf({codigo, empresa, item.IdEvento, item.CpfTrab}));
    }
    transacoes[evento] = codigo;
  }
  // One write per contract and event: items of one event under two rubrics,
  // establishments or statements add up.
  const int perCalculo = util ? util->RetornaCodigoPerCalculoIns() : 0;
  for (const auto& s : somas.Somas()) {
    util->AtualizaInsereCalculoEvento(perCalculo, s.Contrato, s.Evento, 0, Arredondar4(s.Referencia),
                                      Arredondar4(s.Valor));
    util->DeleteEventoVariavel(perCalculo, s.Contrato, s.Evento, TnMoxUtilLctoEvento::kQualquerClasse);
  }
  adiamento.Concluir();
}

pl::TDateTime TnMoxDPPersistenciaRemuneracaoImpXML::PegarDataPagamento(int empresa, pl::TDateTime compet,
                                                                      pl::TDateTime padrao) {
  auto it = cfg_.find(empresa);
  if (it == cfg_.end()) {
    TCfg c;
    auto estab = pl::ExecutarSQL("SELECT CODIGOTABFERESCALA FROM CFGESTABMOX WHERE CODIGOEMPRESA = :E AND "
                                 "CODIGOESTAB = 1",
                                 pl::Variant(empresa));
    if (!estab->Eof()) c.tabFeriado = Inteiro(*estab, "CODIGOTABFERESCALA");
    auto emp = pl::ExecutarSQL("SELECT PRAZOPGTOMENSAL, PGTOFOLHAMENSALADTO FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :E",
                               pl::Variant(empresa));
    if (!emp->Eof()) {
      c.prazo = Inteiro(*emp, "PRAZOPGTOMENSAL") & 0xFF;
      c.adiantamento = Inteiro(*emp, "PGTOFOLHAMENSALADTO") == 1;
    }
    it = cfg_.emplace(empresa, c).first;
  }
  pl::TnMoxOPrazoPgtoMensal prazo;
  prazo.CodigoEmpresa = empresa;
  prazo.Competencia = compet;
  prazo.Data = padrao;
  prazo.CodigoTabFeriado = it->second.tabFeriado;
  prazo.PrazoPgtoMensal = it->second.prazo;
  prazo.PgtoDentroMes = it->second.adiantamento;
  return pl::DateOf(prazo.Executar());
}

double TnMoxDPPersistenciaRemuneracaoImpXML::FormatarReferencia(TmoxOMascEvento& mascara, int contrato, int evento,
                                                               double qtd) {
  const std::string texto = pl::FloatToStr(qtd);
  if (mascara.GetReferEventExMask(contrato, evento, 0, true) == "1") return pl::StrToFloat(texto);
  std::string horas = pl::StringReplace(pl::StringReplace(texto, ",", ":"), ".", ":");
  return MontarTipoData(pl::Trim(Param("pHoraCentesimal")) == "1" ? pl::ntdMinutoParaHorasCent
                                                                  : pl::ntdMinutoParaHoras,
                        horas);
}

std::int64_t TnMoxDPPersistenciaRemuneracaoImpXML::PegarTransacaoPorRecibo(const TnItemRemuneracao& item,
                                                                          pl::TDateTime compet) {
  // An empty or "0" receipt names no event: it would find any transaction
  // kept without one.
  if (!ReciboVazio(item.NrRecibo)) {
    auto ds = pl::ExecutarSQL("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE RECIBO = :R",
                              pl::Variant(item.NrRecibo));
    if (!ds->Eof() && !ds->Fields(0)->IsNull() && ds->Fields(0)->AsLargeInt() > 0) return ds->Fields(0)->AsLargeInt();
  }
  return InserirNovaTransacao(item, compet);
}

std::int64_t TnMoxDPPersistenciaRemuneracaoImpXML::InserirNovaTransacao(const TnItemRemuneracao& item,
                                                                       pl::TDateTime compet) {
  const int empresa = item.Empresa;
  const std::int64_t codigo = pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
  const std::string evento = pl::TneSocialEventoEnum::GetName(pl::TneSocialEvento::neS1200, pl::tiName);
  const pl::TDateTime hoje = pl::DataAtual();
  const auto cfg = pl::eSocialMox().PegarCFGEmpresa(empresa, true);
  if (TnMoxSqleSocialTransacao().Salvar(empresa, codigo, evento, PegarOrigem(empresa, item.Contrato),
                                        pl::nDMConexao()->CodigoUsuario(),
                                        static_cast<pl::TneSocialTipoAmbiente>(cfg.TipoAmbiente), hoje, hoje, hoje,
                                        pl::TneSocialUtil::PegarProximaDataInicialEnvio(empresa, hoje, evento),
                                        item.Versao, item.NrRecibo) != 1)
    return 0;
  // The worker's CPF is kept in digits, as the payroll's own S-1200
  // transactions keep it and look it up.
  std::string digitos;
  for (char ch : item.CpfTrab)
    if (ch >= '0' && ch <= '9') digitos += ch;
  return TnMoxSqleSocialTransacaoS1200().Salvar(empresa, codigo, compet, digitos, item.IndApuracao,
                                                pl::BuscarContratosPorCPF(empresa, pl::FormatCPF(item.CpfTrab),
                                                                          false)) == 1
             ? codigo
             : 0;
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPPersistenciaRemuneracaoImpXML);
