#pragma once
// Grid forms without a window: a form is a model of levels (master, detail
// levels and tabs), each a manager over one dataset with its column set,
// footer sums, cell styles as numbers and status images, and writes what it
// shows to the output folder.
//
// Every grid form of this plug-in derives from one of the bases below. The
// screen that opens it registers its datasets by name in its panel
// ("dataset" for the main grid); Abrir runs AfterConstruction, then
// Configurar, whose base part runs ConfigurarGerente first.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screens/FormResultado.h"
#include "platform/screens/Variantes.h"

namespace pl {
class TnClientDataSet;
class TnDMDovodOroza;
class TnpqDovodOroza;
}  // namespace pl

namespace gridpanes {

// The shared cell styles, 1 to 7 (0: the grid's own).
inline constexpr int kEstilosCelula = 7;
// "Realce", "Diferente", "Neutro", "Igual", "Centavos", "SemSistema", "SemeSocial".
const char* NomeEstilo(int estilo);

// Navigator buttons by ordinal.
enum TnBotaoNavegador : int {
  nbPrimeiro, nbPaginaAnterior, nbAnterior, nbProximo, nbPaginaProxima, nbUltimo, nbInserir, nbAnexar,
  nbExcluir, nbEditar, nbGravar, nbCancelar, nbAtualizar, nbMarcar, nbIrParaMarca, nbFiltro,
};
const char* NomeBotaoNavegador(int botao);
// The standard set: 1, 3, 4 and 8 to 14.
std::vector<int> BotoesNavegadorPadrao();

class TnGerenteGrade;
// Style of the data cells of the current record (0: none).
using TnRegraEstilo = std::function<int(const TnGerenteGrade& gerente, const pl::TnClientDataSet& ds)>;

class TnGerenteGrade {
 public:
  TnGerenteGrade(std::string nome, pl::TnClientDataSet* ds, TnGerenteGrade* mestre = nullptr);
  TnGerenteGrade(const TnGerenteGrade&) = delete;
  TnGerenteGrade& operator=(const TnGerenteGrade&) = delete;

  const std::string& Nome() const { return nome_; }
  std::string Caption;
  pl::TnClientDataSet* DataSet() const { return ds_; }
  void SetDataSet(pl::TnClientDataSet* ds) { ds_ = ds; }
  TnGerenteGrade* Mestre() const { return mestre_; }
  bool EhAba = false;
  std::string CamposChave;
  std::string CamposLigacaoMestre;
  std::string CamposLigacaoDetalhe;

  pl::TnGerenteColunas& Colunas() { return colunas_; }
  const pl::TnGerenteColunas& Colunas() const { return colunas_; }
  // The column is shown: a field of the dataset, not hidden by the set.
  bool ColunaVisivel(std::string_view campo) const;
  bool ColunaReadOnly(std::string_view campo) const;
  bool ColunaEditavel(std::string_view campo) const;
  void SetVisivelCustomizacao(std::string_view campos, bool v);

  // --- switches ------------------------------------------------------------------
  bool NivelVisivel = true;
  bool GridReadOnly = false;
  bool PodeSelecionarCelula = false;
  bool GridAutoInsert = true;
  bool UsuarioPodeExibirNavigator = true;
  bool Navegador = false;
  std::vector<int> BotoesNavegador;
  bool OpcaoDetalhe = false;
  bool CaixaAgrupamento = true;
  bool Agrupamento = true;
  bool Rodape = false;
  bool RodapeAlturaAutomatica = false;
  bool GravarCfgGrid = false;
  bool ColumnAutoWidth = true;
  bool AutoAjustarCelula = false;
  bool BarrasRolagem = false;
  bool ConfigPadraoGuardada = false;
  bool LayoutRestaurado = false;
  bool Expandido = false;
  bool EmEdicao = false;
  bool EditarImediato = false;
  bool ConfigurarGridFieldsFeito = false;
  std::string NomeObjeto;
  // A double click on a row of the level.
  std::function<void()> AoDuploClique;
  // Columns shown as check boxes, and the view's filter: rows whose column
  // reads the value (as text), shown with its caption.
  std::vector<std::string> ColunasCheckBox;
  std::string FiltroCampo, FiltroValor, FiltroCaption;
  bool FiltroAtivo = false;
  bool PassaFiltro() const;

  void StoreAsDefaultConfig() { ConfigPadraoGuardada = true; }
  void RestoreFormIniFile() { LayoutRestaurado = true; }
  void ExibirNavigator(bool v, std::vector<int> botoes = {});
  void MostrarOcultarAgrupamento(bool v) { CaixaAgrupamento = v; Agrupamento = v; }
  void ExpandirTodos();
  void LimparBandas() { bandas_.clear(); }
  void SetarBandaField(std::string_view campo, int banda = 0);
  const std::vector<std::pair<std::string, int>>& Bandas() const { return bandas_; }
  void ConfigurarGridFields(bool campos, bool cfgDataSet);
  void Edit() { EmEdicao = true; }

  // --- styles and images ---------------------------------------------------------
  void SetDoOnGetContentStyle(TnRegraEstilo regra) { regra_ = std::move(regra); }
  bool TemRegraEstilo() const { return static_cast<bool>(regra_); }
  // The style of the data cells of the dataset's current record.
  int EstiloDoRegistro() const;
  // The column shown as an image combo: value -> image index.
  void SetImagensColuna(std::string_view campo, std::vector<std::pair<int, int>> imagens);
  const std::string& ColunaImagens() const { return colunaImagens_; }
  // The image of the current record (-1 when none).
  int ImagemDoRegistro() const;

  // --- footer -----------------------------------------------------------------------
  void CriarColunasSomatoriasNoRodapeParaFieldsNumericos(std::string_view campos);
  const std::vector<std::string>& Somas() const { return somas_; }
  // The sum of a listed field over the dataset; false when the field is
  // not in the dataset or not numeric.
  bool Soma(std::string_view campo, double& total) const;

  // --- levels -----------------------------------------------------------------------
  TnGerenteGrade& CriarDetalheBanded(std::string_view nome, pl::TnClientDataSet* ds, std::string_view chaves,
                                     std::string_view ligacaoMestre, std::string_view ligacaoDetalhe);
  TnGerenteGrade& CriarTabSheetBanded(std::string_view caption, pl::TnClientDataSet* ds);
  // A level under this one by name or caption (ignoring case); nullptr when none.
  TnGerenteGrade* GetDetalhes(std::string_view nome);
  const std::vector<std::unique_ptr<TnGerenteGrade>>& Detalhes() const { return detalhes_; }
  // Moves a tab to that position among the tabs.
  void MoverAba(TnGerenteGrade& aba, int posicao);

 private:
  std::string nome_;
  pl::TnClientDataSet* ds_;
  TnGerenteGrade* mestre_;
  pl::TnGerenteColunas colunas_;
  std::vector<std::unique_ptr<TnGerenteGrade>> detalhes_;
  std::vector<std::string> somas_;
  std::vector<std::pair<std::string, int>> bandas_;
  TnRegraEstilo regra_;
  std::string colunaImagens_;
  std::vector<std::pair<int, int>> imagens_;
};

// The common configuration of a manager: default layout stored, user's
// layout restored, read-only, cell selection, no user navigator, the style
// rule, no auto insert; a master gets the standard navigator and its key
// columns read-only and not editable; a detail its detail option, no
// group-by box, no grouping.
void AplicarReceita(TnGerenteGrade& g, bool mestre, TnRegraEstilo regra = {}, std::string_view chaves = {});

// DCTFWeb: "Status" empty counts as 0: 0 style 2, 1 style 5, 3 style 6,
// 4 style 7, 5 style 4, any other style 3. A record without the column has
// no style.
int EstiloStatusDCTFWeb(const TnGerenteGrade& g, const pl::TnClientDataSet& ds);
// A "Status" column of the manager's dataset shown with the DCTFWeb status images.
void ConfigurarImagensStatus(TnGerenteGrade& g);

// An option of a set item ("1;3") selected.
bool OpcaoMarcada(std::string_view conjunto, int opcao);

// Base of the grid forms.
class TnFrmGradeConsulta : public pl::TnFormResultado {
 public:
  TnFrmGradeConsulta();
  ~TnFrmGradeConsulta() override;

  void Abrir(pl::TnDMDovodOroza& opener) override;
  // One file per level "<form>_<level>" (shown columns, then ESTILO and
  // IMAGEM), and "<form>_niveis" with each level's layout.
  std::vector<std::string> GravarSaidas() override;

  pl::TnDMDovodOroza& GetDMPower() const;
  pl::TnpqDovodOroza& Painel() const;
  TnGerenteGrade& Gerente();
  // The grid option the forms switch on after their base's construction.
  bool OpcaoGrade = false;
  // The base's data source is detached (cloud mode).
  bool DataSourceDesligado = false;
  std::string Caption;
  // Toolbar buttons of the form.
  pl::TnFrmVisual& Form() { return form_; }

 protected:
  // Whether the opener must provide "dataset" for the main grid.
  virtual bool DataSetPrincipalObrigatorio() const { return true; }
  // Whether the base creates the main manager (a form may create its own in Configurar).
  virtual bool CriaGerentePrincipal() const { return true; }
  bool TemGerente() const { return gerente_ != nullptr; }
  TnGerenteGrade& CriarGerente();
  pl::TnClientDataSet* DataSetBase() const { return dataSetBase_; }
  virtual void Configurar();
  virtual void ConfigurarGerente();
  // Detaches the base's data source in cloud mode.
  void DesligarDataSourceNaNuvem();
  pl::TnClientDataSet* DataSetOpener(std::string_view nome) const;
  // An action of the form on the opener's panel; a closed form leaves it
  // doing nothing (the form must not outlive its opener).
  void AddActionPainel(std::string_view nome, std::function<void()> acao);
  std::string ParamOpener(std::string_view alias) const;

 private:
  pl::TnDMDovodOroza* opener_ = nullptr;
  std::unique_ptr<TnGerenteGrade> gerente_;
  pl::TnClientDataSet* dataSetBase_ = nullptr;
  std::vector<std::string> acoes_;
  pl::TnFrmVisual form_;
};

// Parameter-grid form with closable tabs, and the plain parameter-grid form.
class TnFrmDovodOrozacxGridCloseTab : public TnFrmGradeConsulta {};
class TnFrmDovodOrozaCxGrid : public TnFrmGradeConsulta {};
// Registration grid over the data module's own dataset.
class TnFrmCadcxGrid : public TnFrmGradeConsulta {
 protected:
  bool DataSetPrincipalObrigatorio() const override { return false; }
};

// A form of this plug-in over an opener, as the platform opens it.
std::unique_ptr<TnFrmGradeConsulta> AbrirFormulario(std::string_view classe, pl::TnDMDovodOroza& opener);

}  // namespace gridpanes
