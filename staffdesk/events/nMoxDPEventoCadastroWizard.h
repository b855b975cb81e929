#pragma once
// Duplication of a group of events: every event of the group gets a new
// event with a free code below 5000 and a copy of its registration and
// detail tables, references between the group's events rewritten to the new
// codes ("Gerar Novos Eventos"), or the group's own events are edited in
// place ("Editar Eventos do Grupo"). A wizard shows one page per event, then
// the base relations the new events may enter, a summary that refuses
// references to events not generated and circular bases, and records
// everything in one transaction, with a new group of the new events.
//
// Without a window the wizard is driven through the calls a click would
// make (Avancar, Voltar, IrParaPagina, Finalizar, SalvarResumo), the grid
// "TnMoxDMEvento" (one row per source event: the copy's fields and
// NAOGERAR), the grid "RelacaoEventosBase" (CODIGOEVENTOREF, the event whose
// base receives the copy of the source event CODIGOEVENTO, and MARCADO) and
// the buttons "Finalizar" and "Salvar Resumo".
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/screens/Variantes.h"

class TnFrmWizard;

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnMoxDMEvento;

enum class TnOpcao { opDuplicar, opEditar };

// One event of the group in a map of the wizard.
class TnEventoMapa {
 public:
  TnEventoMapa(int codigoEvento, int pagina, bool gerar) : CodigoEvento(codigoEvento), Pagina(pagina), Ignorar(gerar) {}
  int CodigoEvento;  // destination code (map of origins) or source code (map of destinations)
  int Pagina;
  bool Ignorar;  // the event is not to be generated
  bool Conflited = false;
};

// A base relation offered on the base-relation page.
class TnEventoBase {
 public:
  TnEventoBase(int codigoEventoRef, int sinalEvento, int codigoEventoInf, int seq, std::string tipo, bool marcado)
      : CodigoEventoRef(codigoEventoRef),
        SinalEvento(sinalEvento),
        CodigoEventoUtil(codigoEventoInf),
        Tipo(std::move(tipo)),
        Seq(seq),
        Checked(marcado),
        BeginCheckState(marcado) {}
  int CodigoEventoRef;   // the event whose base receives the relation
  int SinalEvento;       // 1 adds, other values subtract
  int CodigoEventoUtil;  // the destination event used in that base
  std::string Tipo;
  int Seq;
  bool Checked;
  bool BeginCheckState;  // the relation exists already
};

// A node of the base-relation tree: level 0 a destination event, level 1 an
// offered relation (with its object).
struct TnNoRelacao {
  int Nivel = 0;
  std::string Caption;
  std::string Valor;
  TnEventoBase* Objeto = nullptr;
  bool Marcado = false;
};

// A line of the summary.
struct TnLinhaResumo {
  std::string Texto;
  int Cor = 0;  // 0 the control's default, else RGB
  bool Negrito = false;
};

// A row of the relation query.
struct TnRelacaoBase {
  int CodigoEventoUtil = 0;
  int CodigoEventoRef = 0;
  int SinalEvento = 0;
  std::string Tipo;
  int Seq = 0;
  std::string DescrEvento, DescrEventoPai;
  bool Gerado = false;
};

// An item of the go-to-page combo box.
struct TnItemCombo {
  std::string Texto;
  TnEventoMapa* Mapa = nullptr;
};

// The "Não gerar este evento" check box.
struct TnCheckBoxWizard {
  bool Checked = false;
  bool Visible = false;
};

inline constexpr int clVerde = 0x008000;     // RGB 0,128,0
inline constexpr int clVermelho = 0xFF0000;  // RGB 255,0,0
inline constexpr int clAzul = 0x0000FF;      // RGB 0,0,255
inline constexpr int clCinza = 0x6F6F6F;     // RGB 111,111,111

class TnMoxDPEventoCadastroWizard : public pl::TnDMDovodOrozaTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  TnMoxDPEventoCadastroWizard();
  ~TnMoxDPEventoCadastroWizard() override;
  void create() { FFinalizar = false; }

  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void Executar() override;
  void DataModuleDestroy() override;

  // --- the wizard's controls ------------------------------------------------------
  virtual void Avancar();               // "&Avançar >"
  virtual void Voltar();                // "< &Voltar"
  virtual void IrParaPagina(int item);  // an item of "Ir &Para Página " chosen (-1: none)
  virtual void Finalizar();             // "&Finalizar"
  virtual void SalvarResumo();          // "&Salvar Resumo" (the file of pArquivoResumo; empty: cancelled)
  // Marks or unmarks the offered relation on the base-relation tree.
  virtual void MarcarRelacao(int codigoEventoRef, int codigoEventoUtil, int seq, bool marcado);
  virtual void SetNaoGerar(bool marcado);  // "Não gerar este evento"
  // Leaving the wizard: allowed on the parameter tab or after a completed
  // recording, else only when the user confirms.
  virtual bool PodeSair();

  // --- state ---------------------------------------------------------------------------
  TnOpcao Opcao() const { return FOpcao; }
  virtual int PaginaAtiva() const;
  int PaginaBase() const { return PAGES[0]; }
  int PaginaResumo() const { return PAGES[1]; }
  virtual bool FinalizarHabilitado() const;
  bool Finalizou() const { return FFinalizou; }
  const std::map<int, std::unique_ptr<TnEventoMapa>>& MapaOrig() const { return FMapaOrig; }
  const std::map<int, std::unique_ptr<TnEventoMapa>>& MapaDest() const { return FMapaDest; }
  const std::vector<TnLinhaResumo>& Resumo() const { return FResumo; }
  const std::string& MsgFinal() const { return FLabelMsgFinal; }
  const std::vector<TnItemCombo>& ItensCombo() const { return FItensCombo; }
  const std::vector<TnNoRelacao>& Arvore() const { return FArvore; }
  const TnCheckBoxWizard& CheckBoxNaoGerar() const { return FChekExcluir; }
  TnMoxDMEvento* DMOri() const { return FDMOri; }
  TnMoxDMEvento* DMDes() const { return FDMDes; }
  int ConsultasRelacao() const { return FConsultasRelacao; }

 private:
  void LerParametros();
  void AbrirModulos();
  void GerarEventos();
  void CriarWizard();
  void CriarGrade();
  void AtualizarBotoes();
  void FinalizarPeloBotao();
  void DestruirWizard();
  // Standing on the source event of the current source record.
  void Posicionar();
  void PrimeiroFonte();
  bool ProximoFonte();
  void AnteriorFonte();
  void UltimoFonte();
  void LocalizarFonte(int codigo);
  void PreencherCombo();
  void SairPagina(int de, int para);
  void IrPara(int pagina);
  void MontarPaginaBase();
  void CarregarRelacoes();
  void MontarResumo();
  void ResumoDiferencas();
  void ResumoDetalhes();
  void ResumoTabelas(TnMoxDMEvento& dm);
  void ResumoBases();
  void Gravar();
  bool GravarBases();
  bool NovoGrupo();
  void Linha(const std::string& texto, int cor = 0, bool negrito = false);
  void Separador();
  void AddMsgFinal(const std::string& msg);
  int QuantidadeDestino() const;
  bool DestinoTem(int codigo) const;
  std::string DescricaoDestino(int codigo) const;

  static const pl::ParamItemDef Form[];

  TnOpcao FOpcao = TnOpcao::opDuplicar;
  int FCodigoGrupo = -1;
  double FValorCalculo = -1, FValorMin = -1, FValorMax = -1;
  std::string FNomeNovoGrupo;
  TnMoxDMEvento* FDMOri = nullptr;
  TnMoxDMEvento* FDMDes = nullptr;
  std::map<int, std::unique_ptr<TnEventoMapa>> FMapaOrig, FMapaDest;
  TnEventoMapa* FEventoMapa = nullptr;
  std::unique_ptr<TnFrmWizard> FFrmWizard;
  std::unique_ptr<pl::TnFrmVisual> FFormBase;
  std::vector<std::unique_ptr<pl::TnFrmVisual>> FFormsVazios;
  TnCheckBoxWizard FChekExcluir;
  bool FComboVisivel = false;
  int FComboSelecionado = -1;
  std::vector<TnItemCombo> FItensCombo;
  std::unique_ptr<TnEventoMapa> FMapaRelacao;
  bool FFinalizar = false;
  bool FFinalizou = false;
  int PAGES[2] = {-1, -1};
  int ixValorCalculo = -1, ixValorMin = -1, ixValorMax = -1;
  int FTabParam = -1;

  // Base relations and summary.
  std::map<std::string, std::unique_ptr<TnEventoBase>> FMapaEvBase;
  std::vector<TnRelacaoBase> FCurDadosRelac;
  bool FRelacaoCarregada = false;
  int FConsultasRelacao = 0;
  std::vector<TnNoRelacao> FArvore;
  std::unique_ptr<pl::TnClientDataSet> FCurDetalheBase, FCurDetalheSubst;
  std::vector<TnLinhaResumo> FResumo;
  std::string FLabelMsgFinal;
  bool FTemRemovidoBase = false;

  // The events as the host's grid shows them, and the base relations a grid
  // marks before the base-relation page is built (by event receiving and
  // source event).
  std::unique_ptr<pl::TnClientDataSet> FGradeEventos, FGradeRelacoes;
  std::map<std::pair<int, int>, bool> FMarcasPendentes;
  void AplicarMarcasPendentes();
};

}  // namespace staffdesk
