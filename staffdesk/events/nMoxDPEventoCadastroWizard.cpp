#include "staffdesk/events/nMoxDPEventoCadastroWizard.h"

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>

#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/events/nMoxDMEvento.h"
#include "wagebase/payroll-records/FuncoesFolha.h"
#include "wagebase/shared-rules/nFrmWizard.h"
#include "wagecore/calculation-input/OrdenarEventos.h"

namespace staffdesk {

using K = pl::TJvWizardButtonKind;

namespace {

const char* const kFiltroGrupo =
    "CODIGOEVENTO IN(SELECT CODIGOEVENTO FROM EVENTOGRUPODUPLICARDET WHERE CODIGOEVENTOGRUPO = :pGrupoEvento)";

// A value parameter: -1 when empty or not a number.
double ValorParametro(const std::string& texto) {
  double v = 0;
  std::string t = pl::Trim(texto);
  if (t.empty()) return -1;
  // The system's decimal comma, or a point.
  std::replace(t.begin(), t.end(), ',', '.');
  return pl::TryStrToFloat(t, v) ? v : -1;
}

bool Contem(const std::string& texto, const char* parte) { return pl::UpperCase(texto).find(parte) != std::string::npos; }

// The width a field takes in the summary's tables.
int LarguraCampo(const pl::TField& f) {
  int largura = 10;
  if (pl::IsTextFieldType(f.DataType()))
    largura = f.Size() > 0 ? f.Size() : 20;
  else if (f.DataType() == pl::ftSmallint)
    largura = 6;
  else if (f.DataType() == pl::ftLargeint)
    largura = 15;
  else if (pl::IsDateFieldType(f.DataType()) && f.DataType() != pl::ftDate)
    largura = 18;
  const int rotulo = pl::Length(f.DisplayLabel.empty() ? f.FieldName() : f.DisplayLabel);
  return std::min(50, std::max(largura, rotulo));
}

bool EhNumerico(const pl::TField& f) { return pl::IsIntegerFieldType(f.DataType()) || pl::IsFloatFieldType(f.DataType()); }

std::string Rotulo(const pl::TField& f) { return f.DisplayLabel.empty() ? f.FieldName() : f.DisplayLabel; }

}  // namespace

const pl::ParamItemDef TnMoxDPEventoCadastroWizard::Form[] = {
    {.Alias = "pTipo", .Caption = "Tipo", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Gerar Novos Eventos=0;Editar Eventos do Grupo=1", .Requerid = true, .Value = "0"},
    {.Alias = "pGrupo", .Caption = "Grupo de Eventos", .Dicionario = "DICINTEIRO", .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pNovoGrupo", .Caption = "Nome do Novo Grupo", .Requerid = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pValorCalculo", .Caption = "Valor Cálculo", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pValorMin", .Caption = "Valor Mínimo", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pValorMax", .Caption = "Valor Máximo", .Tipo = pl::TnTipoValor::Texto},
    // Where "Salvar Resumo" writes the summary (a file, or a folder for the
    // group's name); empty: the save is cancelled.
    {.Alias = "pArquivoResumo", .Caption = "Arquivo do Resumo", .Dicionario = "DICARQUIVO",
     .Tipo = pl::TnTipoValor::Texto},
};

void TnMoxDPEventoCadastroWizard::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                   const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "01 Cadastros\\030 Eventos";
  a.SetCaption("Duplicar Eventos (Wizard)");
  a.ShortCut = 0x4000 | 0x2000 | 'W';  // Ctrl+Shift+W
  a.MenuIndex = 10;
}

TnMoxDPEventoCadastroWizard::TnMoxDPEventoCadastroWizard() {
  create();
  // Nothing is written before Finish, which runs its own transaction.
  SetNaoCriarTrans(true);
}

TnMoxDPEventoCadastroWizard::~TnMoxDPEventoCadastroWizard() { DestruirWizard(); }

std::span<const pl::ParamItemDef> TnMoxDPEventoCadastroWizard::FormParams() const { return Form; }

void TnMoxDPEventoCadastroWizard::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  SetTemAlteracao(false);
  if (Abas().empty()) CriarTab("Parâmetros");
  FTabParam = CriarTab(pl::Format("%s ( &%d )", {"Wizard", static_cast<int>(Abas().size()) + 1}));
  form.CriarToolButton("btnFinalizar", "&Finalizar", -1, [this] { FinalizarPeloBotao(); });
  form.CriarToolButton("btnSalvarResumo", "&Salvar Resumo", -1, [this] { SalvarResumo(); });
  AtualizarBotoes();
}

void TnMoxDPEventoCadastroWizard::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  pl::TnDMDovodOrozaTab::npqDovodOrozaParamChange(item);
  if (!pl::SameText(item.Alias, "pTipo")) return;
  const bool duplicar = pl::StrToIntDef(Param("pTipo"), 0) == 0;
  for (const char* a : {"pValorCalculo", "pValorMin", "pValorMax", "pNovoGrupo"}) EdEnabledField(a, duplicar);
  EdRequiredField("pNovoGrupo", duplicar);
}

void TnMoxDPEventoCadastroWizard::DataModuleDestroy() {
  pl::TnDMDovodOrozaTab::DataModuleDestroy();
  DestruirWizard();
}

int TnMoxDPEventoCadastroWizard::PaginaAtiva() const {
  return FFrmWizard ? FFrmWizard->nJvWizard.ActivePageIndex() : -1;
}

bool TnMoxDPEventoCadastroWizard::FinalizarHabilitado() const {
  if (!FFrmWizard || PAGES[1] < 0) return false;
  return FFrmWizard->nJvWizard.Pagina(PAGES[1]).EnabledButtons.Contem(K::bkFinish);
}

// --- run -----------------------------------------------------------------------------------

void TnMoxDPEventoCadastroWizard::LerParametros() {
  FOpcao = pl::StrToIntDef(Param("pTipo"), 0) != 0 ? TnOpcao::opEditar : TnOpcao::opDuplicar;
  FCodigoGrupo = pl::StrToIntDef(pl::Trim(Param("pGrupo")), -1);
  FValorCalculo = ValorParametro(Param("pValorCalculo"));
  FValorMin = ValorParametro(Param("pValorMin"));
  FValorMax = ValorParametro(Param("pValorMax"));
  FNomeNovoGrupo = Param("pNovoGrupo");
}

void TnMoxDPEventoCadastroWizard::Executar() {
  if (FFrmWizard && !FFinalizou) return;  // the wizard tab is the active page
  pl::TnDMDovodOrozaTab::Executar();
  FFinalizou = false;
  DestruirWizard();
  pl::TnFraProgresso& progresso = GetProgresso();
  LerParametros();
  if (FValorMin > FValorMax) throw pl::EnParam("pValorMin", "Valor Mínimo está maior que o valor Máximo");
  auto existe = pl::ExecutarSQL("SELECT 1 FROM EVENTOGRUPODUPLICARDET WHERE CODIGOEVENTOGRUPO = " +
                                pl::ValorParaSQL(pl::Variant(FCodigoGrupo)));
  if (existe->Eof()) throw pl::EnParam("pGrupo", "Nenhum evento cadastrado no grupo selecionado");
  try {
    progresso.SetTexto("Carregando os Eventos...");
    AbrirModulos();
    FMapaOrig.clear();
    FMapaDest.clear();
    FMapaEvBase.clear();
    if (FOpcao == TnOpcao::opEditar) {
      int p = 0;
      pl::TnClientDataSet& ori = FDMOri->Principal();
      for (ori.First(); !ori.Eof(); ori.Next(), ++p) {
        const int c = ori.Fields(0)->AsInteger();
        FMapaOrig[c] = std::make_unique<TnEventoMapa>(c, p, false);
        FMapaDest[c] = std::make_unique<TnEventoMapa>(c, p, false);
      }
    } else {
      GerarEventos();
    }
    FDMDes->SetImportacao(false);
    FDMDes->SetPodeConfigurarVisual(true);
    CriarWizard();
    CriarGrade();
  } catch (...) {
    DestruirWizard();
    throw;
  }
  AtualizarBotoes();
}

void TnMoxDPEventoCadastroWizard::AbrirModulos() {
  pl::TnFraProgresso& progresso = GetProgresso();
  FDMOri = dynamic_cast<TnMoxDMEvento*>(pl::CriarDM("TnMoxDMEvento", nullptr, "_EvOri"));
  if (!FDMOri) throw pl::Exception("A classe \"TnMoxDMEvento\" não é do tipo esperado.");
  FDMOri->Abrir(kFiltroGrupo, FCodigoGrupo, false);
  FDMOri->Principal().SetIndexFieldNames("CODIGOEVENTO");
  progresso.SetTexto("Preparando os dados de origem...");
  progresso.SetTexto("Preparando a Estrutura de Destino...");
  FDMDes = dynamic_cast<TnMoxDMEvento*>(pl::CriarDM("TnMoxDMEvento", nullptr, "_EvDes"));
  if (!FDMDes) throw pl::Exception("A classe \"TnMoxDMEvento\" não é do tipo esperado.");
  FDMDes->Abrir(kFiltroGrupo, FCodigoGrupo, FOpcao == TnOpcao::opDuplicar);
  FDMDes->Principal().SetIndexFieldNames("CODIGOEVENTO");
  pl::TnClientDataSet& des = FDMDes->Principal();
  auto posicao = [&](const char* nome) {
    pl::TField* f = des.FindField(nome);
    return f ? f->Index() : -1;
  };
  ixValorCalculo = posicao("VALORCALCULO");
  ixValorMin = posicao("VALORMIN");
  ixValorMax = posicao("VALORMAX");
  FDMDes->SetImportacao(true);
  FDMDes->SetPodeConfigurarVisual(false);
  // Codes of the events this run creates are accepted in the fields naming events.
  for (int k = 0; k < FDMDes->DetalhesCount(); ++k)
    for (const char* campo : {"CodigoEventoUtil", "CodigoEventoSubst", "CodigoSit", "CodigoTipoContr", "CodigoSelecao"})
      if (FDMDes->Detalhe(k).DataSet().FindField(campo)) FDMDes->Detalhe(k).SetValidarLookup(campo, false);
}

void TnMoxDPEventoCadastroWizard::GerarEventos() {
  pl::TnFraProgresso& progresso = GetProgresso();
  pl::TnClientDataSet& ori = FDMOri->Principal();
  pl::TnClientDataSet& des = FDMDes->Principal();
  // Every event of the group gets its new code first, so that a reference
  // to any of them, lower or higher, is rewritten.
  std::int64_t s = 1;
  int p = 0;
  for (ori.First(); !ori.Eof(); ori.Next(), ++p) {
    const int fonte = ori.Fields(0)->AsInteger();
    const std::int64_t c = pl::nDMSQLDataSet().PegarCodigoVago("Evento", "CodigoEvento", "", 4999, s, -1);
    if (c >= 5000) throw pl::EnParam("pGrupo", "Não há códigos livres para gerar os eventos necessários");
    FMapaOrig[fonte] = std::make_unique<TnEventoMapa>(static_cast<int>(c), p, false);
    FMapaDest[static_cast<int>(c)] = std::make_unique<TnEventoMapa>(fonte, p, false);
    progresso.SetTexto("Gerando Evento " + std::to_string(fonte) + " para o Evento " + std::to_string(c));
    s = c + 1;
  }
  auto copiar = [](pl::TnClientDataSet& de, pl::TnClientDataSet& para) {
    for (int i = 1; i < de.FieldCount() && i < para.FieldCount(); ++i) {
      if (pl::UpperCase(de.Fields(i)->FieldName()) == "SEQ") continue;
      para.Fields(i)->SetValue(de.Fields(i)->AsVariant());
    }
  };
  for (int k = 0; k < FDMDes->DetalhesCount(); ++k) FDMDes->Detalhe(k).DataSet().CancelRange();
  for (ori.First(); !ori.Eof(); ori.Next()) {
    const int fonte = ori.Fields(0)->AsInteger();
    const int c = FMapaOrig.at(fonte)->CodigoEvento;
    des.Append();
    des.Fields(0)->SetValue(c);
    copiar(ori, des);
    if (FValorCalculo >= 0 && ixValorCalculo >= 0) des.Fields(ixValorCalculo)->SetValue(FValorCalculo);
    if (FValorMin >= 0 && ixValorMin >= 0) des.Fields(ixValorMin)->SetValue(FValorMin);
    if (FValorMax >= 0 && ixValorMax >= 0) des.Fields(ixValorMax)->SetValue(FValorMax);
    des.Post();
    progresso.SetTexto("Sincronisando nMoxDCEvento");
    TnCatalogoEventos::Instancia().SincroInserirOuAlterar("nMoxDCEvento", des);
    progresso.SetTexto("Gerando as Tabelas Detalhes para o Evento " + std::to_string(c));
    for (int k = 0; k < FDMOri->DetalhesCount(); ++k) {
      pl::TnClientDataSet& dOri = FDMOri->Detalhe(k).DataSet();
      pl::TnClientDataSet& dDes = FDMDes->Detalhe(k).DataSet();
      dOri.SetRange({fonte}, {fonte});
      std::vector<std::vector<pl::Variant>> linhas;
      for (dOri.First(); !dOri.Eof(); dOri.Next()) {
        std::vector<pl::Variant> v;
        for (int i = 0; i < dOri.FieldCount(); ++i) v.push_back(dOri.Fields(i)->AsVariant());
        linhas.push_back(std::move(v));
      }
      dOri.CancelRange();
      for (const auto& v : linhas) {
        dDes.Append();
        dDes.Fields(0)->SetValue(c);
        for (int i = 1; i < dDes.FieldCount() && i < static_cast<int>(v.size()); ++i)
          if (pl::UpperCase(dDes.Fields(i)->FieldName()) != "SEQ") dDes.Fields(i)->SetValue(v[i]);
        for (const char* campo : {"CODIGOEVENTOUTIL", "CODIGOEVENTOSUBST"}) {
          pl::TField* f = dDes.FindField(campo);
          if (!f || f->IsNull()) continue;
          auto it = FMapaOrig.find(f->AsInteger());
          if (it != FMapaOrig.end()) f->SetValue(it->second->CodigoEvento);
        }
        FDMDes->Detalhe(k).ValidarLinha();
        dDes.Post();
      }
    }
  }
}

void TnMoxDPEventoCadastroWizard::CriarWizard() {
  GetProgresso().SetTexto("Criando Wizard ...");
  FFrmWizard = std::make_unique<TnFrmWizard>(this);
  FFrmWizard->JvWizardRouteMapSteps.Width = 230;
  FFrmWizard->nJvWizard.Botao(K::bkCancel).Caption = "&Salvar Resumo";
  FFormBase = std::make_unique<pl::TnFrmVisual>();
  FComboVisivel = false;
  FChekExcluir = {false, FOpcao == TnOpcao::opDuplicar};
  const pl::TJvWizardButtonSet navegar{K::bkBack, K::bkNext};
  const pl::TJvWizardButtonSet todos{K::bkBack, K::bkNext, K::bkFinish};
  pl::TnClientDataSet& ori = FDMOri->Principal();
  if (QuantidadeDestino() > 0) {
    GetProgresso().SetTexto("Criando páginas de acesso...");
    bool primeira = true;
    for (ori.First(); !ori.Eof(); ori.Next()) {
      const int c = FMapaOrig.at(ori.Fields(0)->AsInteger())->CodigoEvento;
      auto item = std::make_shared<TnItem>("", std::to_string(c) + " " + DescricaoDestino(c),
                                           "Informe as configurações para o novo Evento.");
      pl::TnFrmVisual* form = FFormBase.get();
      if (!primeira) {
        FFormsVazios.push_back(std::make_unique<pl::TnFrmVisual>());
        form = FFormsVazios.back().get();
      }
      primeira = false;
      FFrmWizard->InsertInNewPage(form, item, navegar, todos);
    }
  }
  const bool duplicar = FOpcao == TnOpcao::opDuplicar;
  const std::string modo = duplicar ? "Duplicação" : "Edição";
  PAGES[0] = FFrmWizard->InsertInNewPage(std::make_shared<TnItem>("", "Relação dos Eventos de Base",
                                                                  "Selecione os Eventos que receberão em sua base os "
                                                                  "novos eventos gerados."),
                                         navegar, todos)
                 .PageIndex();
  PAGES[1] = FFrmWizard->InsertInNewPage(std::make_shared<TnItem>("", "Resumo dos Eventos criados",
                                                                  "Clique em Finalizar para iniciar a gravação dos "
                                                                  "Eventos"),
                                         {K::bkBack, K::bkFinish}, todos)
                 .PageIndex();
  FFrmWizard->InsertInNewPage(std::make_shared<TnItem>("", modo + " finalizada",
                                                       "Processo de " + modo + " dos eventos foi concluído."),
                              {K::bkCancel}, {K::bkCancel});
  if (!duplicar) PreencherCombo();
  PrimeiroFonte();
  FChekExcluir.Checked = FEventoMapa ? FEventoMapa->Ignorar : false;
  FComboSelecionado = 0;
  GetProgresso().SetTexto("Aguarde, iniciando wizard...");
  FFrmWizard->nJvWizard.SetActivePage(0);
}

// One row per source event: its code, the new code, the mark "not to be
// generated" and the copy's fields; a change is a change of the event's page.
// The grids are made on the first run and refilled by the later ones.
void TnMoxDPEventoCadastroWizard::CriarGrade() {
  pl::TnClientDataSet& des = FDMDes->Principal();
  const bool primeira = !FGradeEventos;
  if (primeira) {
    FGradeEventos = std::make_unique<pl::TnClientDataSet>("TnMoxDMEvento");
    FGradeEventos->AddField("CODIGOEVENTO", pl::ftInteger);
    FGradeEventos->AddField("CODIGOEVENTONOVO", pl::ftInteger);
    FGradeEventos->AddField("NAOGERAR", pl::ftInteger);
    for (int i = 1; i < des.FieldCount(); ++i)
      FGradeEventos->AddField(des.Fields(i)->FieldName(), des.Fields(i)->DataType(), des.Fields(i)->Size());
    FGradeEventos->CreateDataSet();
    FGradeEventos->SetnLogChanges(false);
    FGradeRelacoes = std::make_unique<pl::TnClientDataSet>("RelacaoEventosBase");
    FGradeRelacoes->AddField("CODIGOEVENTOREF", pl::ftInteger);
    FGradeRelacoes->AddField("CODIGOEVENTO", pl::ftInteger);
    FGradeRelacoes->AddField("MARCADO", pl::ftInteger);
    FGradeRelacoes->CreateDataSet();
    FGradeRelacoes->SetnLogChanges(false);
  }
  FGradeEventos->CancelRange();
  FGradeEventos->SetIndexFieldNames("");
  FGradeEventos->EmptyDataSet();
  FGradeRelacoes->EmptyDataSet();
  FMarcasPendentes.clear();
  for (const auto& [fonte, mapa] : FMapaOrig) {
    if (!des.Locate("CODIGOEVENTO", mapa->CodigoEvento)) continue;
    pl::TnClientDataSet& g = *FGradeEventos;
    g.Append();
    g.FieldByName("CODIGOEVENTO")->SetValue(fonte);
    g.FieldByName("CODIGOEVENTONOVO")->SetValue(mapa->CodigoEvento);
    g.FieldByName("NAOGERAR")->SetValue(mapa->Ignorar ? 1 : 0);
    for (int i = 1; i < des.FieldCount(); ++i)
      if (pl::TField* f = g.FindField(des.Fields(i)->FieldName())) f->SetValue(des.Fields(i)->AsVariant());
    g.Post();
  }
  FGradeEventos->SetIndexFieldNames("CODIGOEVENTO");
  Posicionar();
  if (!primeira) return;
  pl::TnGradeTela& g = GetForm().CriarGrade(FGradeEventos.get(), "TnMoxDMEvento");
  g.Caption = "Eventos";
  g.SetChave("CODIGOEVENTO");
  g.SetColunasReadOnly("CODIGOEVENTO;CODIGOEVENTONOVO");
  g.SetColunasCheckBox("NAOGERAR");
  g.AfterPost = [this](pl::TnClientDataSet& linha) {
    const int fonte = linha.FieldByName("CODIGOEVENTO")->AsInteger();
    // The wizard stays on the event it stood on.
    const int atual = FDMOri->Principal().Fields(0)->AsInteger();
    struct TVoltar {
      TnMoxDPEventoCadastroWizard& w;
      int codigo;
      ~TVoltar() {
        try {
          w.LocalizarFonte(codigo);
          w.FChekExcluir.Checked = w.FEventoMapa->Ignorar;
        } catch (...) {
        }
      }
    } voltar{*this, atual};
    LocalizarFonte(fonte);
    pl::TnClientDataSet& d = FDMDes->Principal();
    d.Edit();
    for (int i = 1; i < d.FieldCount(); ++i) {
      pl::TField* f = linha.FindField(d.Fields(i)->FieldName());
      if (f && pl::CompareVariant(f->AsVariant(), d.Fields(i)->AsVariant()) != 0) d.Fields(i)->SetValue(f->AsVariant());
    }
    d.Post();
    if (FOpcao == TnOpcao::opDuplicar) FEventoMapa->Ignorar = linha.FieldByName("NAOGERAR")->AsInteger() != 0;
  };
  pl::TnGradeTela& r = GetForm().CriarGrade(FGradeRelacoes.get(), "RelacaoEventosBase");
  r.Caption = "Relação dos Eventos de Base";
  r.SetChave("CODIGOEVENTOREF;CODIGOEVENTO");
  r.SetColunasCheckBox("MARCADO");
  r.PermiteIncluir = true;
  r.AfterPost = [this](pl::TnClientDataSet& linha) {
    FMarcasPendentes[{linha.FieldByName("CODIGOEVENTOREF")->AsInteger(), linha.FieldByName("CODIGOEVENTO")->AsInteger()}] =
        linha.FieldByName("MARCADO")->AsInteger() != 0;
  };
}

// Marks a grid gave for relations of the page just built.
void TnMoxDPEventoCadastroWizard::AplicarMarcasPendentes() {
  for (const auto& [chave, marcado] : FMarcasPendentes) {
    auto it = FMapaOrig.find(chave.second);
    bool achou = false;
    for (TnNoRelacao& no : FArvore)
      if (no.Nivel == 1 && no.Objeto && it != FMapaOrig.end() && no.Objeto->CodigoEventoRef == chave.first &&
          no.Objeto->CodigoEventoUtil == it->second->CodigoEvento) {
        no.Marcado = no.Objeto->Checked = marcado;
        achou = true;
      }
    if (!achou)
      throw pl::Exception("A relação de base do evento " + std::to_string(chave.first) + " com o evento " +
                          std::to_string(chave.second) + " não é oferecida pelo grupo.");
  }
  FMarcasPendentes.clear();
}

void TnMoxDPEventoCadastroWizard::AtualizarBotoes() {
  if (pl::TnToolButton* b = GetForm().Botao("btnFinalizar")) b->Enabled = FFrmWizard && !FFinalizou;
  if (pl::TnToolButton* b = GetForm().Botao("btnSalvarResumo"))
    b->Enabled = FFrmWizard && FFinalizou && PaginaAtiva() == PAGES[1] + 1;
}

void TnMoxDPEventoCadastroWizard::DestruirWizard() {
  FFrmWizard.reset();
  FFormBase.reset();
  FFormsVazios.clear();
  FItensCombo.clear();
  FMapaRelacao.reset();
  FArvore.clear();
  FMapaEvBase.clear();
  FCurDadosRelac.clear();
  FRelacaoCarregada = false;
  FCurDetalheBase.reset();
  FCurDetalheSubst.reset();
  FEventoMapa = nullptr;
  PAGES[0] = PAGES[1] = -1;
  if (FDMOri || FDMDes) {
    pl::DestruirDM("TnMoxDMEvento", "_EvOri");
    pl::DestruirDM("TnMoxDMEvento", "_EvDes");
  }
  FDMOri = FDMDes = nullptr;
  FFinalizar = false;
}

bool TnMoxDPEventoCadastroWizard::PodeSair() {
  if (!FFrmWizard || FFinalizou) return true;
  return pl::nMessageDlg("Esta ação irá descartar as alterações efetuadas.\r\nEstá certo disso?", pl::mtConfirmation,
                         {"Sim", "Não"}, 1, 1) == 0;
}

// --- positioning ------------------------------------------------------------------------------

void TnMoxDPEventoCadastroWizard::Posicionar() {
  pl::TnClientDataSet& ori = FDMOri->Principal();
  const int fonte = ori.Fields(0)->AsInteger();
  auto it = FMapaOrig.find(fonte);
  pl::TnClientDataSet& des = FDMDes->Principal();
  if (ori.IsEmpty() || it == FMapaOrig.end() || !des.Locate("CODIGOEVENTO", it->second->CodigoEvento))
    throw pl::Exception("Erro ao sincronizar os dados.\r\n Processo deve ser descartado!");
  FEventoMapa = it->second.get();
  const int c = FEventoMapa->CodigoEvento;
  for (int k = 0; k < FDMOri->DetalhesCount(); ++k) FDMOri->Detalhe(k).DataSet().SetRange({fonte}, {fonte});
  for (int k = 0; k < FDMDes->DetalhesCount(); ++k) FDMDes->Detalhe(k).DataSet().SetRange({c}, {c});
}

void TnMoxDPEventoCadastroWizard::PrimeiroFonte() {
  FDMOri->Principal().First();
  Posicionar();
}

bool TnMoxDPEventoCadastroWizard::ProximoFonte() {
  pl::TnClientDataSet& ori = FDMOri->Principal();
  ori.Next();
  if (ori.Eof()) {
    ori.Last();
    Posicionar();
    return false;
  }
  Posicionar();
  return true;
}

void TnMoxDPEventoCadastroWizard::AnteriorFonte() {
  FDMOri->Principal().Prior();
  Posicionar();
}

void TnMoxDPEventoCadastroWizard::UltimoFonte() {
  FDMOri->Principal().Last();
  Posicionar();
  // The hidden check box keeps the state of the event it stands on.
  FChekExcluir.Checked = FEventoMapa->Ignorar;
}

void TnMoxDPEventoCadastroWizard::LocalizarFonte(int codigo) {
  if (!FDMOri->Principal().Locate("CODIGOEVENTO", codigo))
    throw pl::Exception("Não foi possível posicionar o registro especifcado.");
  Posicionar();
}

int TnMoxDPEventoCadastroWizard::QuantidadeDestino() const { return FDMDes ? FDMDes->Principal().RecordCount() : 0; }

bool TnMoxDPEventoCadastroWizard::DestinoTem(int codigo) const {
  pl::TnClientDataSet& des = FDMDes->Principal();
  const pl::TBookmark b = des.GetBookmark();
  const bool tem = des.Locate("CODIGOEVENTO", codigo);
  if (des.BookmarkValid(b)) des.GotoBookmark(b);
  return tem;
}

std::string TnMoxDPEventoCadastroWizard::DescricaoDestino(int codigo) const {
  pl::TnClientDataSet& des = FDMDes->Principal();
  const pl::TBookmark b = des.GetBookmark();
  std::string d = des.Locate("CODIGOEVENTO", codigo) ? des.Fields(1)->AsString() : "";
  if (des.BookmarkValid(b)) des.GotoBookmark(b);
  return d;
}

void TnMoxDPEventoCadastroWizard::PreencherCombo() {
  FItensCombo.clear();
  pl::TnClientDataSet& des = FDMDes->Principal();
  for (des.First(); !des.Eof(); des.Next()) {
    auto it = FMapaDest.find(des.Fields(0)->AsInteger());
    if (it == FMapaDest.end()) continue;
    FItensCombo.push_back({des.Fields(0)->AsString() + (it->second->Conflited ? " * " : " ") + des.Fields(1)->AsString(),
                           it->second.get()});
  }
  FMapaRelacao = std::make_unique<TnEventoMapa>(0, PAGES[0], true);
  FItensCombo.push_back({"Relação Evento Duplicar", FMapaRelacao.get()});
  FComboSelecionado = -1;
  FComboVisivel = true;
  UltimoFonte();
}

// --- navigation ---------------------------------------------------------------------------------

void TnMoxDPEventoCadastroWizard::SairPagina(int de, int para) {
  if (de != PAGES[0] || de < 1 || para == de) return;
  for (TnNoRelacao& no : FArvore)
    if (no.Nivel == 1 && no.Objeto) no.Objeto->Checked = no.Marcado;
}

void TnMoxDPEventoCadastroWizard::IrPara(int pagina) {
  FComboSelecionado = pagina;
  FFrmWizard->nJvWizard.SetActivePage(pagina);
  AtualizarBotoes();
}

void TnMoxDPEventoCadastroWizard::SetNaoGerar(bool marcado) {
  if (FOpcao == TnOpcao::opEditar || !FChekExcluir.Visible) throw pl::Exception("Opção não disponível nesta página.");
  FChekExcluir.Checked = marcado;
}

void TnMoxDPEventoCadastroWizard::Avancar() {
  if (!FFrmWizard) return;
  const int de = PaginaAtiva();
  const int para = de + 1;
  if (para >= FFrmWizard->nJvWizard.PageCount() ||
      !FFrmWizard->nJvWizard.Pagina(de).EnabledButtons.Contem(K::bkNext))
    return;
  if (!FFinalizar && de < PAGES[0]) {
    pl::TnClientDataSet& ori = FDMOri->Principal();
    pl::TnClientDataSet& des = FDMDes->Principal();
    bool mudou = false;
    for (const char* campo : {"INCIDESOCIALCONTRSIND", "INCIDESOCIALCP", "INCIDESOCIALFGTS", "INCIDESOCIALIRRF"}) {
      pl::TField* a = ori.FindField(campo);
      pl::TField* b = des.FindField(campo);
      if (a && b && pl::CompareVariant(a->AsVariant(), b->AsVariant()) != 0) mudou = true;
    }
    if (!mudou)
      FDMOri->ValidarDado();
    else
      Posicionar();
  }
  SairPagina(de, para);
  FChekExcluir.Visible = false;
  if (FEventoMapa && FOpcao == TnOpcao::opDuplicar) FEventoMapa->Ignorar = FChekExcluir.Checked;
  if (para == PAGES[0]) {
    MontarPaginaBase();
  } else if (para == PAGES[1]) {
    MontarResumo();
  } else if (ProximoFonte()) {
    FChekExcluir.Checked = FEventoMapa->Ignorar;
    FChekExcluir.Visible = FOpcao == TnOpcao::opDuplicar;
  }
  IrPara(para);
}

void TnMoxDPEventoCadastroWizard::Voltar() {
  if (!FFrmWizard) return;
  const int de = PaginaAtiva();
  const int para = de - 1;
  if (para < 0 || !FFrmWizard->nJvWizard.Pagina(de).EnabledButtons.Contem(K::bkBack)) return;
  SairPagina(de, para);
  if (FEventoMapa && FOpcao == TnOpcao::opDuplicar) FEventoMapa->Ignorar = FChekExcluir.Checked;
  if (para != PAGES[0] && para != PAGES[1]) {
    if (QuantidadeDestino() == para + 1)
      UltimoFonte();
    else
      AnteriorFonte();
    FChekExcluir.Checked = FEventoMapa->Ignorar;
    FChekExcluir.Visible = FOpcao == TnOpcao::opDuplicar;
  }
  IrPara(para);
}

void TnMoxDPEventoCadastroWizard::IrParaPagina(int item) {
  if (!FFrmWizard || item < 0 || item >= static_cast<int>(FItensCombo.size())) return;
  const int ativa = PaginaAtiva();
  if (ativa < PAGES[0] && FEventoMapa && FOpcao == TnOpcao::opDuplicar) FEventoMapa->Ignorar = FChekExcluir.Checked;
  try {
    TnEventoMapa* mapa = FItensCombo[item].Mapa;
    const int pagina = mapa->Pagina;
    const int codigo = mapa->CodigoEvento;
    SairPagina(ativa, pagina);
    FChekExcluir.Visible = false;
    if (pagina == PAGES[0]) {
      MontarPaginaBase();
    } else if (pagina == PAGES[1]) {
      MontarResumo();
    } else {
      LocalizarFonte(codigo);
      FChekExcluir.Checked = FEventoMapa->Ignorar;
      FChekExcluir.Visible = FOpcao == TnOpcao::opDuplicar;
    }
    IrPara(pagina);
  } catch (const std::exception&) {
    throw pl::Exception("Página não encontrada!");
  }
}

void TnMoxDPEventoCadastroWizard::MarcarRelacao(int codigoEventoRef, int codigoEventoUtil, int seq, bool marcado) {
  for (TnNoRelacao& no : FArvore) {
    if (no.Nivel != 1 || !no.Objeto) continue;
    if (no.Objeto->CodigoEventoRef == codigoEventoRef && no.Objeto->CodigoEventoUtil == codigoEventoUtil &&
        no.Objeto->Seq == seq) {
      no.Marcado = marcado;
      return;
    }
  }
  throw pl::Exception("Relação de base não encontrada: evento " + std::to_string(codigoEventoRef) + ", base " +
                      std::to_string(codigoEventoUtil) + ".");
}

// --- base-relation page ----------------------------------------------------------------------------

void TnMoxDPEventoCadastroWizard::CarregarRelacoes() {
  const bool editar = FOpcao == TnOpcao::opEditar;
  auto ler = [&](const char* gerado, const char* coluna) {
    std::vector<TnRelacaoBase> r;
    auto ds = pl::ExecutarSQL(pl::Format(pl::PegarSQL("EventoBase05"), {gerado, coluna}), FCodigoGrupo);
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back({ds->FieldByName("CODIGOEVENTOUTIL")->AsInteger(), ds->FieldByName("CODIGOEVENTOREF")->AsInteger(),
                   ds->FieldByName("SINALEVENTO")->AsInteger(), ds->FieldByName("TIPO")->AsString(),
                   ds->FieldByName("SEQ")->AsInteger(), ds->FieldByName("DESCREVENTO")->AsString(),
                   ds->FieldByName("DESCREVENTOPAI")->AsString(), ds->FieldByName("GERADO")->AsInteger() != 0});
    return r;
  };
  FCurDadosRelac = ler(editar ? "1" : "0", "CODIGOEVENTO");
  if (editar)
    for (const TnRelacaoBase& g : ler("0", "CODIGOEVENTOORIGEM")) {
      const bool ja = std::any_of(FCurDadosRelac.begin(), FCurDadosRelac.end(), [&](const TnRelacaoBase& r) {
        return r.CodigoEventoUtil == g.CodigoEventoUtil && r.CodigoEventoRef == g.CodigoEventoRef;
      });
      if (!ja) FCurDadosRelac.push_back(g);
    }
  FRelacaoCarregada = true;
  ++FConsultasRelacao;
}

void TnMoxDPEventoCadastroWizard::MontarPaginaBase() {
  FChekExcluir.Visible = false;
  if (!FRelacaoCarregada) CarregarRelacoes();
  std::vector<TnNoRelacao> arvore;
  int ultimo = INT_MIN;
  for (const TnRelacaoBase& r : FCurDadosRelac) {
    auto it = FMapaOrig.find(r.CodigoEventoUtil);
    if (r.CodigoEventoUtil != ultimo) {
      if (it == FMapaOrig.end() || !DestinoTem(it->second->CodigoEvento))
        throw pl::Exception("Houve um erro inesperado ao gerar os eventos de base.");
      if (!it->second->Ignorar) {
        const int c = it->second->CodigoEvento;
        arvore.push_back({0,
                          std::to_string(c) + " " + DescricaoDestino(c) + " (" + std::to_string(r.CodigoEventoUtil) +
                              " " + r.DescrEventoPai + ")",
                          std::to_string(r.CodigoEventoUtil)});
        ultimo = r.CodigoEventoUtil;
      }
    }
    if (it == FMapaOrig.end() || it->second->Ignorar) continue;
    const int c = it->second->CodigoEvento;
    const std::string chave = std::to_string(r.CodigoEventoRef) + "|" + std::to_string(c) + "|" + std::to_string(r.Seq);
    auto& obj = FMapaEvBase[chave];
    if (!obj) obj = std::make_unique<TnEventoBase>(r.CodigoEventoRef, r.SinalEvento, c, r.Seq, r.Tipo, r.Gerado);
    arvore.push_back({1, std::to_string(r.CodigoEventoRef) + " " + r.DescrEvento, std::to_string(r.CodigoEventoRef),
                      obj.get(), obj->Checked});
  }
  FArvore = std::move(arvore);
  AplicarMarcasPendentes();
  UltimoFonte();
}

// --- summary ---------------------------------------------------------------------------------------

void TnMoxDPEventoCadastroWizard::Linha(const std::string& texto, int cor, bool negrito) {
  FResumo.push_back({texto, cor, negrito});
}

void TnMoxDPEventoCadastroWizard::Separador() {
  Linha(" ");
  Linha(std::string(150, '-'));
  Linha(" ");
}

void TnMoxDPEventoCadastroWizard::AddMsgFinal(const std::string& msg) {
  FLabelMsgFinal += (FLabelMsgFinal.empty() ? "" : "\r\n") + msg;
}

void TnMoxDPEventoCadastroWizard::MontarResumo() {
  FDMDes->Principal().DisableControls();
  struct TReabilitar {
    pl::TnClientDataSet& ds;
    ~TReabilitar() { ds.EnableControls(); }
  } reabilitar{FDMDes->Principal()};
  FChekExcluir.Visible = false;
  FResumo.clear();
  auto tabela = [](std::unique_ptr<pl::TnClientDataSet>& t) {
    if (!t) {
      t = std::make_unique<pl::TnClientDataSet>();
      t->AddField("CodigoEvento", pl::ftInteger);
      t->AddField("CodigoEventoRef", pl::ftInteger);
      t->AddField("Tipo", pl::ftInteger);
      t->CreateDataSet();
      t->SetnLogChanges(false);
      t->SetIndexFieldNames("CodigoEvento;CodigoEventoRef");
    } else {
      t->EmptyDataSet();
    }
  };
  tabela(FCurDetalheBase);
  tabela(FCurDetalheSubst);
  int kBase = -1, kSubst = -1;
  for (int k = 0; k < FDMDes->DetalhesCount(); ++k) {
    if (kBase < 0 && Contem(FDMDes->Detalhe(k).NomeForm(), "BASE")) kBase = k;
    if (kSubst < 0 && Contem(FDMDes->Detalhe(k).NomeForm(), "SUBST")) kSubst = k;
  }
  pl::TnClientDataSet& ori = FDMOri->Principal();
  ori.SetIndexFieldNames("ORDEMCALCULO");
  for (ori.First(); !ori.Eof(); ori.Next()) {
    Posicionar();
    if (kBase >= 0) {
      pl::TnClientDataSet& b = FDMDes->Detalhe(kBase).DataSet();
      for (b.First(); !b.Eof(); b.Next())
        FCurDetalheBase->AppendRecord(
            {b.Fields(0)->AsInteger(), b.Fields(3)->AsInteger(), pl::StrToIntDef(b.Fields(5)->AsString(), 0)});
    }
    if (kSubst >= 0) {
      pl::TnClientDataSet& s = FDMDes->Detalhe(kSubst).DataSet();
      for (s.First(); !s.Eof(); s.Next())
        FCurDetalheSubst->AppendRecord({s.Fields(0)->AsInteger(), s.Fields(1)->AsInteger(), 0});
    }
  }
  ori.SetIndexFieldNames("CODIGOEVENTO");
  // Events not to be generated that others still use.
  bool reportou = false;
  for (const auto& [fonte, mapa] : FMapaOrig) {
    if (!mapa->Ignorar) continue;
    std::vector<std::string> lista;
    for (auto [t, texto] : {std::pair<pl::TnClientDataSet*, const char*>{FCurDetalheBase.get(), "- Está na base do Evento "},
                            {FCurDetalheSubst.get(), "- Está informado como Substituto no Evento "}})
      for (t->First(); !t->Eof(); t->Next())
        if (t->Fields(1)->AsInteger() == mapa->CodigoEvento) lista.push_back(texto + t->Fields(0)->AsString());
    if (lista.empty()) continue;
    Linha("Atenção! Evento " + std::to_string(mapa->CodigoEvento) + " foi marcado par não ser gerado, sendo que:",
          clVermelho, true);
    for (const std::string& l : lista) Linha(l);
    Linha(" ");
    reportou = true;
  }
  if (reportou)
    Linha("Para permitir finalizar deve-se habilitar o evento a ser gravado ou removêlo da Base e do Evento "
          "Substituto");
  // Circular references among the bases and the chosen relations.
  bool ciclo = false;
  if (!reportou) {
    for (auto& [codigo, mapa] : FMapaDest) mapa->Conflited = false;
    for (const TnNoRelacao& no : FArvore)
      if (no.Nivel == 1 && no.Objeto && no.Marcado)
        FCurDetalheBase->AppendRecord(
            {no.Objeto->CodigoEventoRef, no.Objeto->CodigoEventoUtil, pl::StrToIntDef(no.Objeto->Tipo, 0)});
    std::vector<std::array<int, 3>> linhas;
    for (FCurDetalheBase->First(); !FCurDetalheBase->Eof(); FCurDetalheBase->Next())
      linhas.push_back({FCurDetalheBase->Fields(0)->AsInteger(), FCurDetalheBase->Fields(1)->AsInteger(),
                        FCurDetalheBase->Fields(2)->AsInteger()});
    for (const auto& l : linhas) {
      std::string caminho;
      if (!VerifReferCircular(*FCurDetalheBase, l[0], l[1], l[2], 1, caminho)) continue;
      if (!ciclo) Linha("Atenção, referência circular encontrada.", clVermelho, true);
      ciclo = true;
      if (auto it = FMapaDest.find(l[1]); it != FMapaDest.end()) it->second->Conflited = true;
      if (l[0] == l[1]) caminho += " -> " + std::to_string(l[0]);
      Linha(caminho);
    }
  }
  const bool pode = !reportou && !ciclo;
  if (pode) {
    ResumoDiferencas();
    ResumoDetalhes();
    ResumoBases();
  }
  pl::TJvWizardInteriorPage& pagina = FFrmWizard->nJvWizard.Pagina(PAGES[1]);
  if (pode)
    pagina.EnabledButtons.Incluir(K::bkFinish);
  else
    pagina.EnabledButtons.Excluir(K::bkFinish);
  PreencherCombo();
}

void TnMoxDPEventoCadastroWizard::ResumoDiferencas() {
  const bool editar = FOpcao == TnOpcao::opEditar;
  Linha("Diferênça entre os Eventos gerados com os Eventos de Origem", 0, true);
  Linha(" ");
  pl::TnClientDataSet& ori = FDMOri->Principal();
  pl::TnClientDataSet& des = FDMDes->Principal();
  const std::string lOri = editar ? "Original: " : "Origem..: ";
  const std::string lDes = editar ? "Alterado: " : "Destino.: ";
  for (ori.First(); !ori.Eof(); ori.Next()) {
    Posicionar();
    Linha(lOri + ori.Fields(0)->AsString() + " " + ori.Fields(1)->AsString(), clVerde, true);
    if (!FEventoMapa->Ignorar) {
      Linha(lDes + des.Fields(0)->AsString() + " " + des.Fields(1)->AsString(), clVerde, true);
      bool algum = false;
      TnDataSetCadastro& cad = FDMDes->CadastroPrincipal();
      const int n = des.FieldCount();
      for (int i = 1; i < n; ++i) {
        const std::string nome = pl::UpperCase(des.Fields(i)->FieldName());
        if (nome == "DATAHORALCTO" || nome == "ORIGEMDADO" || cad.EhLookup(i)) continue;
        try {
          pl::TField* a = ori.FindField(des.Fields(i)->FieldName());
          pl::TField* b = des.Fields(i);
          if (!a) continue;
          if (pl::CompareVariant(a->AsVariant(), b->AsVariant()) == 0) continue;
          algum = true;
          Linha(Rotulo(*b), 0, true);
          if (i < n - 2 && cad.EhLookup(i + 1)) {
            Linha("Origem..: " + a->AsString() + " " + ori.Fields(i + 1)->AsString());
            Linha("Destino.: " + b->AsString() + " " + des.Fields(i + 1)->AsString());
            ++i;
          } else {
            Linha(lOri + a->AsString());
            Linha(lDes + b->AsString());
          }
        } catch (const std::exception&) {
          Linha("Não foi possível obter a diferênça");
        }
      }
      if (!algum) Linha("Evento não sofreu alterações");
    } else {
      Linha("Destino.: Evento está marcado para não ser gerado", clVerde);
    }
    Linha(" ");
  }
}

void TnMoxDPEventoCadastroWizard::ResumoTabelas(TnMoxDMEvento& dm) {
  for (int k = 0; k < dm.DetalhesCount(); ++k) {
    const std::string forma = pl::UpperCase(dm.Detalhe(k).NomeForm());
    std::string nome;
    if (Contem(forma, "CONTR"))
      nome = "Tipo de Contratos";
    else if (Contem(forma, "CALC"))
      nome = "Tipo de Cálculos";
    else if (Contem(forma, "SIT"))
      nome = "Situações";
    else if (Contem(forma, "SUBST"))
      nome = "Eventos Substitutos";
    else if (Contem(forma, "BASE"))
      nome = "Eventos de Base";
    pl::TnClientDataSet& ds = dm.Detalhe(k).DataSet();
    Linha("Tabela: " + nome + (ds.IsEmpty() ? " (Não preenchida)" : ""), clAzul);
    if (ds.IsEmpty()) continue;
    std::vector<int> campos;
    const bool base = nome.find("Base") != std::string::npos;
    for (int i = base ? 2 : 1; i <= (base ? 5 : 2) && i < ds.FieldCount(); ++i) campos.push_back(i);
    std::string cab;
    for (int i : campos) {
      pl::TField& f = *ds.Fields(i);
      cab += (cab.empty() ? "" : " ") + pl::Preencher(" ", Rotulo(f), LarguraCampo(f), EhNumerico(f) ? 1 : 0);
    }
    Linha(cab, clCinza);
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::string l;
      for (int i : campos) {
        pl::TField& f = *ds.Fields(i);
        l += (l.empty() ? "" : " ") + pl::Preencher(" ", f.AsString(), LarguraCampo(f), EhNumerico(f) ? 1 : 0);
      }
      Linha(l, clCinza);
    }
  }
  Linha(" ");
}

void TnMoxDPEventoCadastroWizard::ResumoDetalhes() {
  const bool editar = FOpcao == TnOpcao::opEditar;
  Separador();
  Linha("Resumo dos Detalhes do Evento", 0, true);
  Linha(" ");
  pl::TnClientDataSet& ori = FDMOri->Principal();
  pl::TnClientDataSet& des = FDMDes->Principal();
  for (ori.First(); !ori.Eof(); ori.Next()) {
    Posicionar();
    Linha((editar ? "Ev. Original: " : "Ev. Origem: ") + ori.Fields(0)->AsString() + " " + ori.Fields(1)->AsString(),
          clVerde, true);
    ResumoTabelas(*FDMOri);
    if (!FEventoMapa->Ignorar) {
      Linha((editar ? "Ev. Alterado: " : "Ev. Gerado: ") + des.Fields(0)->AsString() + " " + des.Fields(1)->AsString(),
            clVerde, true);
      ResumoTabelas(*FDMDes);
    } else {
      Linha("Evento Correspondente está marcado para não ser gerado", clVermelho);
    }
    Separador();
  }
}

void TnMoxDPEventoCadastroWizard::ResumoBases() {
  Linha("Resumo dos Eventos inseridos nas bases", 0, true);
  Linha(" ");
  Linha("Legenda:");
  Linha("  * Inserido", clVerde);
  Linha("  * Removido", clVermelho);
  Linha("  * Não Alterado", clCinza);
  FTemRemovidoBase = false;
  for (const TnNoRelacao& no : FArvore) {
    if (no.Nivel == 0) {
      Linha(" ");
      Linha((no.Marcado ? "[x] " : "[ ] ") + no.Caption, 0, true);
      continue;
    }
    Linha((no.Marcado ? "[x] " : "[ ] ") + no.Caption);
    const TnEventoBase& b = *no.Objeto;
    int cor = clCinza;
    if (!b.BeginCheckState && no.Marcado) cor = clVerde;
    if (b.BeginCheckState && !no.Marcado) {
      cor = clVermelho;
      FTemRemovidoBase = true;
    }
    Linha("   " + std::string(b.SinalEvento == 1 ? "Soma" : "Diminui") + " Tipo Evento: " + b.Tipo, cor);
  }
  Separador();
  if (FOpcao == TnOpcao::opEditar && FTemRemovidoBase) {
    auto soma = pl::ExecutarSQL(
        "SELECT COALESCE(SUM(CODIGOEVENTOORIGEM), 0) FROM EVENTOGRUPODUPLICARDET WHERE CODIGOEVENTOGRUPO = :PGRUPO",
        FCodigoGrupo);
    if (soma->Fields(0)->AsLargeInt() <= 0) {
      Linha("Atenção! \r\nQuando o processo for de EDIÇÃO de um grupo que não é duplicado, ou seja, \r\nos Eventos "
            "não possuem seu evento de origem correspondente \r\ne os mesmos forem desmarcados para serem removidos "
            "da base, \r\nestes não poderão ser resgatados por este processo.",
            clVermelho, true);
      Linha(" ");
    }
  }
}

// --- Finish -------------------------------------------------------------------------------------------

// The host's "Finalizar": the pages are walked to the summary, as a clerk
// would with "Avançar", and Finish is pressed when the summary allows it.
void TnMoxDPEventoCadastroWizard::FinalizarPeloBotao() {
  if (!FFrmWizard) throw pl::Exception("Execute a tela antes de finalizar.");
  while (PaginaAtiva() < PAGES[1]) {
    const int antes = PaginaAtiva();
    Avancar();
    if (PaginaAtiva() == antes) break;
  }
  if (PaginaAtiva() != PAGES[1]) IrParaPagina(static_cast<int>(FItensCombo.size()) - 1), Avancar();
  if (!FinalizarHabilitado()) {
    std::string avisos;
    for (const TnLinhaResumo& l : FResumo) {
      MsgTree(l.Cor == clVermelho ? 0 : 2, l.Texto);
      avisos += (avisos.empty() ? "" : "\n") + l.Texto;
    }
    throw pl::Exception(avisos);
  }
  Finalizar();
}

void TnMoxDPEventoCadastroWizard::Finalizar() {
  if (!FFrmWizard || PaginaAtiva() != PAGES[1] || !FinalizarHabilitado()) return;
  FFinalizar = true;
  FComboVisivel = false;
  pl::TnClientDataSet& ori = FDMOri->Principal();
  pl::TnClientDataSet& des = FDMDes->Principal();
  bool cabecalho = false;
  for (ori.First(); !ori.Eof(); ori.Next()) {
    const TnEventoMapa& m = *FMapaOrig.at(ori.Fields(0)->AsInteger());
    if (!m.Ignorar) continue;
    if (!cabecalho) {
      Separador();
      Linha("Eventos não gerados:", 0, true);
      cabecalho = true;
    }
    if (!des.Locate("CODIGOEVENTO", m.CodigoEvento)) continue;
    Linha("   " + std::to_string(m.CodigoEvento) + " " + des.Fields(1)->AsString());
    for (int k = 0; k < FDMDes->DetalhesCount(); ++k) {
      pl::TnClientDataSet& d = FDMDes->Detalhe(k).DataSet();
      d.SetRange({m.CodigoEvento}, {m.CodigoEvento});
      for (d.First(); !d.Eof();) d.Delete();
      d.CancelRange();
    }
    des.Delete();
  }
  if (cabecalho) Separador();
  if (des.IsEmpty()) {
    Linha("Não há evento a ser gravado.");
    MsgTree(1, "Não há evento a ser gravado.");
    AtualizarBotoes();
    return;
  }
  Gravar();
}

// Events, details, base relations and the new group are written in one
// transaction: a failure anywhere leaves nothing of them stored.
void TnMoxDPEventoCadastroWizard::Gravar() {
  for (int k = 0; k < FDMDes->DetalhesCount(); ++k) FDMDes->Detalhe(k).DataSet().CancelRange();
  auto erro = [this](const std::string& texto, const std::exception& e) {
    Linha(texto, clVermelho, true);
    MsgTree(0, texto);
    MsgTree(2, e.what());
  };
  {
    pl::TTransacao transacao;
    try {
      FDMDes->ApplyUpdatesPrincipal();
    } catch (const std::exception& e) {
      erro("Erro ao inserir os Eventos, inserção cancelada", e);
      return;
    }
    try {
      for (int k = 0; k < FDMDes->DetalhesCount(); ++k) FDMDes->ApplyUpdatesDetalhes(k);
    } catch (const std::exception& e) {
      erro("Erro ao inserir os Detalhes dos Evento, inserção cancelada.", e);
      return;
    }
    if (!GravarBases()) return;
    if (FOpcao == TnOpcao::opDuplicar && !NovoGrupo()) return;
    transacao.Commit();
  }
  FDMDes->ConfirmarAplicacao();
  AddMsgFinal("Processo concluído!");
  {
    TnOrdenarEventos ordenar;
    ordenar.Processar();
  }
  MsgTree(5, "Processo concluído!");
  FFinalizou = true;
  IrPara(PAGES[1] + 1);
}

bool TnMoxDPEventoCadastroWizard::GravarBases() {
  pl::TnDMConexao* con = pl::nDMConexao();
  const int usuario = con ? con->CodigoUsuario() : 0;
  try {
    pl::TTransacao t;
    for (const TnNoRelacao& no : FArvore) {
      if (no.Nivel > 1) throw pl::Exception("Erro ao inserir os Eventos de Base Relacionados, inserção cancelada.");
      if (no.Nivel != 1 || !no.Objeto) continue;
      const TnEventoBase& b = *no.Objeto;
      const bool existe = DestinoTem(b.CodigoEventoUtil);
      if (!b.BeginCheckState && b.Checked && existe)
        pl::ExecutarSQLDireto("EventoBaseIns", pl::VarArrayOf({b.CodigoEventoRef, b.SinalEvento, b.CodigoEventoUtil,
                                                               pl::StrToIntDef(b.Tipo, 0), usuario,
                                                               pl::Variant::FromDate(pl::Now())}));
      else if ((b.BeginCheckState && !b.Checked) || !existe)
        pl::ExecutarSQLDireto("EventoBaseDel",
                              pl::VarArrayOf({b.CodigoEventoRef, b.CodigoEventoUtil, b.Seq, pl::StrToIntDef(b.Tipo, 0)}));
    }
    t.Commit();
    return true;
  } catch (const std::exception& e) {
    Linha(e.what(), clVermelho, true);
    MsgTree(0, e.what());
    return false;
  }
}

bool TnMoxDPEventoCadastroWizard::NovoGrupo() {
  struct TDestruir {
    ~TDestruir() { pl::DestruirDM("TnMoxDMEventoGrupoDuplicar", "_Wizard"); }
  } destruir;
  try {
    pl::TTransacao t;
    auto* dm = dynamic_cast<TnMoxDMEventoGrupoDuplicar*>(pl::CriarDM("TnMoxDMEventoGrupoDuplicar", nullptr, "_Wizard"));
    if (!dm) throw pl::Exception("A classe \"TnMoxDMEventoGrupoDuplicar\" não é do tipo esperado.");
    const std::int64_t codigo =
        pl::nDMSQLDataSet().PegarCodigoVago("EventoGrupoDuplicar", "CodigoEventoGrupo", "", 0, 1, -1);
    pl::TnDMConexao* con = pl::nDMConexao();
    pl::TnClientDataSet& g = dm->Principal();
    g.Append();
    g.FieldByName("CodigoEventoGrupo")->SetValue(codigo);
    g.FieldByName("DescrGrupoDup")->SetValue(FNomeNovoGrupo);
    g.FieldByName("CodigoUsuario")->SetValue(con ? con->CodigoUsuario() : 0);
    g.FieldByName("DataHora")->SetValue(pl::Variant::FromDate(pl::Now()));
    g.Post();
    dm->ApplyUpdatesPrincipal();
    AddMsgFinal("Novo Grupo: " + std::to_string(codigo) + " " + FNomeNovoGrupo);
    pl::TnClientDataSet& d = dm->Detalhe();
    pl::TnClientDataSet& ori = FDMOri->Principal();
    for (ori.First(); !ori.Eof(); ori.Next()) {
      const TnEventoMapa& m = *FMapaOrig.at(ori.Fields(0)->AsInteger());
      if (m.Ignorar) continue;
      d.Append();
      d.FieldByName("CodigoEventoGrupo")->SetValue(codigo);
      d.FieldByName("CodigoEvento")->SetValue(m.CodigoEvento);
      d.FieldByName("CodigoEventoOrigem")->SetValue(ori.Fields(0)->AsInteger());
      d.Post();
    }
    dm->ApplyUpdatesDetalhe();
    AddMsgFinal("Novo Grupo de Eventos criado com sucesso!");
    t.Commit();
    return true;
  } catch (const std::exception& e) {
    AddMsgFinal("Ocorreu um erro inesperado ao gravar novo Grupo de Eventos.");
    Linha(" ");
    AddMsgFinal("stack:");
    AddMsgFinal(e.what());
    Linha(" ");
    AddMsgFinal("Verifique o novo Grupo criado!");
    MsgTree(0, "Ocorreu um erro inesperado ao gravar novo Grupo de Eventos.");
    MsgTree(2, e.what());
    return false;
  }
}

// --- summary file ----------------------------------------------------------------------------------

void TnMoxDPEventoCadastroWizard::SalvarResumo() {
  std::string arquivo = pl::Trim(Param("pArquivoResumo"));
  if (arquivo.empty()) return;  // the save dialog was cancelled
  std::error_code ec;
  if (std::filesystem::is_directory(arquivo, ec))
    arquivo = (std::filesystem::path(arquivo) / (pl::LimparString(FNomeNovoGrupo, true, false, false) + ".txt")).string();
  std::string texto;
  for (const TnLinhaResumo& l : FResumo) texto += l.Texto + "\r\n";
  texto += FLabelMsgFinal;
  pl::GravarConteudoEmArquivo(arquivo, pl::Utf8ToCp1252(texto));
  MsgTree(4, "Resumo salvo em " + arquivo);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPEventoCadastroWizard);
