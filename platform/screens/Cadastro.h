#pragma once
// Registration modules ("cadastros") and look-ups ("consultas") over one
// table, without a window. A member is mostly data: its query, caption,
// key, selection check, columns, sort orders and menu placements, kept in a
// definition (TnDefCadastro, usually read from a JSON data file with
// LerDefinicoesCadastro). The module opens the query, restricted by the
// current selection, as its main dataset and shows it in one grid:
//
//   - a look-up (TipoObjeto 2) lists the rows; its grid is read-only;
//   - a registration (TipoObjeto 1) also inserts, changes and deletes rows
//     through the grid (the host's --grade file, _EXCLUIR=1): each row goes
//     through the column checks (required, range, upper case, next free
//     code), the member's ValidarDado and then straight into the table,
//     inside the caller's transaction (the host's run transaction), so a
//     refused row leaves nothing written by the run.
//
// A member with rules of its own derives from TnDMClientDataSetCadastro
// and overrides the hooks below, calling the inherited one first:
//
//   class TnMoxDMExemplo : public pl::TnDMClientDataSetCadastro {
//    public:
//     TnMoxDMExemplo() : TnDMClientDataSetCadastro(MinhaDefinicao()) {}
//     void ValidarDado() override {
//       TnDMClientDataSetCadastro::ValidarDado();
//       if (!LinhaEmGravacao()) return;            // a run's start, no row
//       if (Campo("CODIGO").AsInteger() == 13) throw pl::EnField(Campo("CODIGO"), "...");
//     }
//   };
//
// Menu actions: GerarActionsCadastro builds one action per placement; a
// class hands it to the registry from its static GerarPrincAction.
//
// The rows live in a catalogue module (pl::TnDMCatalogo) the module keeps:
// CriarDMCatalogo and ModuloCatalogoDe reach it, so the callers of
// catalogue modules read a registration's rows as well.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/DMCatalogo.h"
#include "platform/screens/DM.h"

namespace pl {

class TField;

// One column of the member's form.
struct TnColunaCadastro {
  std::string Nome;        // column name, upper case
  std::string Rotulo;      // DisplayLabel ("" when the form gives none)
  std::string Dicionario;  // data-dictionary entry ("" = the column name)
  bool Visivel = true;
  bool Obrigatorio = false;
  bool AutoIncrementar = false;  // a new row without value gets the next free code
  bool Maiusculas = false;
  bool SomenteLeitura = false;  // not editable in the form
  int Tamanho = 0;              // text width the form allows (0: the table's)
  std::optional<double> Minimo, Maximo;
  std::string MensagemFaixa;  // shown when Minimo/Maximo fail
  std::string Padrao;         // value of a new row ("" none)
  std::string Mascara;
  std::string Dica;           // hint
  std::string Opcoes;         // option list, lines "text=value"
  std::string LinkChave;      // LinkKeyFields of the linked table ("A;B")
  std::string LinkCadastro;   // registered names of the linked registration
  std::string LinkConsulta;   //   and look-up
  std::string LinkResultado;  // field shown beside the code
};

// A named sort order of the look-up.
struct TnIndiceCadastro {
  std::string Nome;
  std::string Campos;
  bool Descendente = false;
};

// A menu placement. Unset values keep the host's defaults; a look-up's
// placements default to no menu item and no rights control.
struct TnMenuCadastro {
  std::string Categoria;  // "01 Cadastros\\00 Consultas\\070 Cálculo"
  std::string Caption;
  std::optional<int> Ordem;
  std::optional<bool> CriarMenu;
  std::optional<bool> ControlaDireito;
  std::optional<bool> OpcaoHost;  // the host's option flag (kept in TnAction::CriarHTTP)
  char Marca = 0;                 // 'A': clears the action's own-right flag (DireitoProprio)
  std::string Pai;                // parent action's name: the action keeps its hash
  bool SegundaOpcaoLink = false;  // second link option of the parent link
  int ImageIndex = -1;
  std::string AreaTrabalho;  // work-area class (not in the cloud edition)
};

struct TnDefCadastro {
  std::string Classe;  // registered class name ("TnMoxDCCargo")
  int TipoObjeto = 1;  // 1 registration, 2 look-up
  std::string Base = "TnDMClientDataSet";
  std::string Tabela;  // main table (alias t_t in the query)
  std::string SQL;     // CommandText
  std::string Caption;
  std::string CadCons;   // registered name of the twin ("" none)
  std::string TipoForm;  // "ntfConGrid", "ntfCadGrid"...; "" the default
  // ChavePrimaria; empty with ChaveDaBase when the member leaves it to the
  // base, whose grid then finds rows by ChaveTabela (the table's key).
  std::string Chave;
  bool ChaveDaBase = false;
  std::string ChaveTabela;
  // PegarVerificaSelecao; with VerificaSelecaoDaBase the base's (none).
  std::string VerificaSelecao;
  bool VerificaSelecaoDaBase = false;
  std::string Ordem, OrdemCaption, Atributos, Pacote;
  std::vector<std::string> Relatorios;
  bool MostrarHelp = true;
  bool LimparOpcaoModulo = false;  // the module's boolean setting cleared after creation
  std::string Widgets;             // layout of the web edition (JSON text)
  std::string VarianteDe;          // member whose form a variant loads
  bool ClassePropria = false;      // the member is a class of its own (not the generic one)
  std::vector<TnColunaCadastro> Colunas;
  std::vector<TnIndiceCadastro> Indices;
  std::vector<TnMenuCadastro> Menus;

  const TnColunaCadastro* Coluna(std::string_view nome) const;  // ignores case
  // The key the grid finds rows by.
  std::string ChaveGrade() const { return Chave.empty() ? ChaveTabela : Chave; }
};

// The members of a JSON data file (an array of objects; see the catalogue
// files for the names). Raises naming `origem` and the member on a
// malformed entry (a member without class, caption or query).
std::vector<TnDefCadastro> LerDefinicoesCadastro(std::string_view json, std::string_view origem);

// The member's menu actions, one per placement, in order, all named "act"
// plus the class asked (a variant gets its own name).
void GerarActionsCadastro(const TnDefCadastro& def, const TnClassInfo& classe, TnActionList& lista,
                          const TnNotifyEvent& onExecute);

// The prepared query: the member's text with one condition per item of the
// selection-check list ("T_T.CAMPO = :CAMPO", or for "CAMPO_MAIORIGUAL"
// "T_T.CAMPO>=:CAMPO_MAIORIGUAL"), put before the ORDER BY; the parameter
// names in order. An empty list leaves the text as it is.
struct TnSQLPreparado {
  std::string Texto;
  std::vector<std::string> Parametros;
};
// `qualificador` names the main table in the conditions (its alias T_T, or
// its name in a query that gives it no alias).
TnSQLPreparado PrepararSQLSelecao(std::string_view sql, std::string_view verificaSelecao,
                                  std::string_view qualificador = "T_T");
// The query with `condicao` joined to its top-level WHERE (" AND (...)"), or
// as its WHERE when it has none, before its ORDER BY.
std::string AcrescentarCondicaoSQL(std::string_view sql, std::string_view condicao);

// Data-set actions of the form, for HabilitaDesabilitaActions.
enum TnAcaoDataSet : int { adsInserir = 0, adsEditar = 1, adsExcluir = 2, adsGravar = 3 };

class TnDMClientDataSetCadastro : public TnDMDovodOroza, public ITnFonteCatalogo {
 public:
  explicit TnDMClientDataSetCadastro(const TnDefCadastro& def);
  ~TnDMClientDataSetCadastro() override;

  const TnDefCadastro& Definicao() const noexcept { return def_; }
  // The class functions of the member.
  virtual std::string ChavePrimaria() const { return def_.Chave; }
  virtual std::string PegarVerificaSelecaoCadastro() const { return def_.VerificaSelecao; }
  virtual int PegarTipoObjeto() const { return def_.TipoObjeto; }

  // The prepared query (after PrepararSQL) and the main dataset.
  std::string CommandText;
  TnClientDataSet& nClientDataSet();
  // The reports the form offers (rule of some members: emptied).
  std::vector<std::string> Relatorios;
  // The module's boolean setting that some members clear after creation.
  bool OpcaoModulo = true;
  // The form's help button.
  bool MostrarHelp = true;

  // The current row's column; raises when the query has no such column.
  TField& Campo(std::string_view nome);
  // The rows of the prepared query (selection included) with one more
  // condition on the main table, as a panel item's look-up filter gives it;
  // the module's own rows stay as they are.
  std::unique_ptr<TnClientDataSet> LinhasComCondicao(std::string_view condicao);
  // True while a row of the grid is being posted (ValidarDado then checks it).
  bool LinhaEmGravacao() const noexcept { return gravando_; }
  // Import switch: the rows come from an import, which skips the member's
  // interactive checks and questions.
  bool Importacao = false;

  // --- hooks ---------------------------------------------------------------------
  // Writes the prepared query into CommandText (selection included);
  // overrides may rewrite it after the inherited call.
  virtual void PrepararSQL();
  // How the selection's conditions name the main table: "T_T", or the
  // table's name when the query gives it no alias.
  std::string QualificadorSelecao() const;
  // Before a row is posted (LinhaEmGravacao) and at a run's start; raise
  // (EnField best) to refuse the row.
  void ValidarDado() override;
  virtual void nClientDataSetBeforeInsert(TnClientDataSet& ds) {}
  virtual void nClientDataSetBeforeDelete(TnClientDataSet& ds) {}
  // Before the row is written: aplicado true means the hook wrote it itself.
  virtual void nDataSetProviderBeforeUpdateRecord(TnClientDataSet& ds, bool inclusao, bool& aplicado) {}
  virtual void nDataSetProviderAfterUpdateRecord(TnClientDataSet& ds, bool inclusao) {}

  // The look-up filter hook of the form: when the look-up of a grid column
  // is opened, the hook may change the look-up's filter text.
  std::function<void(std::string_view coluna, std::string& filtro)> FiltroConsultaColuna;
  // The filter a look-up opened on `coluna` gets from the hook.
  std::string FiltrarConsultaColuna(std::string_view coluna, std::string filtro) const;

  // Enables or disables editing actions of the form (adsInserir...).
  void HabilitaDesabilitaActions(std::initializer_list<int> acoes, bool habilitar);
  bool AcaoHabilitada(int acao) const;

  // The catalogue module holding the rows (ITnFonteCatalogo).
  TnDMCatalogo& ModuloCatalogo() override;

  // The grid of the main dataset (after the form is configured).
  TnGradeTela* Grade() const noexcept { return grade_; }

  void DataModuleCreate() override;
  void DepoisConfigurar(TnFrmVisual& form) override;
  void Refresh() override;
  std::vector<std::string> GravarSaidas() override;

 protected:
  bool TemGrade() const override { return true; }
  // The parameters of the prepared query, in order (PrepararSQL fills them;
  // an override that writes its own text sets its own list).
  std::vector<std::string>& ParametrosSQL() noexcept { return parametros_; }
  // The value bound to a parameter of the prepared query: by default the
  // selection's value of the item (external variable "g" + item).
  virtual Variant ValorParametro(const std::string& nome) const;

 private:
  void AntesDeGravar(TnClientDataSet& ds);
  void Excluir(TnClientDataSet& ds);
  void AplicarAcoes();

  const TnDefCadastro& def_;
  std::unique_ptr<TnDMCatalogo> catalogo_;
  TnClientDataSet* dados_ = nullptr;  // the catalogue module's dataset once opened
  std::vector<std::string> parametros_;
  TnGradeTela* grade_ = nullptr;
  bool gravando_ = false;
  bool acoes_[4] = {true, true, true, true};
};

// The registration whose row is being checked now (the platform's global
// registration module), or null.
TnDMClientDataSetCadastro* DMCadastroGlobal() noexcept;

// A look-up over shared registration tables (jobs, contract types,
// councils): a registration base with the per-company companion table name.
class TnDMClientDataSetBasePesqVrozWeb : public TnDMClientDataSetCadastro {
 public:
  using TnDMClientDataSetCadastro::TnDMClientDataSetCadastro;
  // The per-company companion of a table ("CARGO" -> "CARGOEMPRESA").
  virtual std::string MontarNomeTabelaVinculadaComEmpresa(std::string_view tabela) const;
};

}  // namespace pl
