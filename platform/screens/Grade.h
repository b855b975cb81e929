#pragma once
// The grids of a screen without a window: each grid is a dataset with its
// key columns, its read-only and check-box columns, whether rows may be added
// or deleted, and the hooks of its edit and post path. A change made through
// the grid (a typed cell, the host's --grade file) runs that path: the
// column's check, the cell is set, OnChange, the row's mark "edited by the
// user", BeforePost, the post.
//
//   TnGradeTela& g = GetForm().CriarGrade(&linhas_);          // named by the dataset
//   g.SetChave("CODIGOEMPRESA;CODIGOFUNCCONTR");
//   g.SetColunasReadOnly("NOME");
//   g.SetColunasCheckBox("MARCADO");
//   g.SetCampoMarca("ALTERADO");
//   g.BeforePost = [](TnClientDataSet& ds) { if (...) throw EnField(*ds.FieldByName("VALOR"), "..."); };
//
// Tool buttons and actions of a screen are found by caption or name
// (BotoesDaTela); the host presses them in order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/FieldType.h"
#include "platform/screens/Excecoes.h"

namespace pl {

class TnClientDataSet;
class TField;
class TnDMDovodOroza;

// A line of a grid file that the grid refused: the file, the line (from 1,
// the header being line 1), the column when a cell was refused, and the
// screen's own message (Motivo; what() names the file and line too).
class EnGradeArquivo : public EnParam {
 public:
  EnGradeArquivo(std::string arquivo, int linha, const std::string& mensagem, std::string coluna = {});
  // The same refusal, of the grid item `item` (its rows' file).
  EnGradeArquivo(const TnpqParamItem& item, const EnGradeArquivo& origem);
  const std::string& Arquivo() const noexcept { return arquivo_; }
  int Linha() const noexcept { return linha_; }
  const std::string& Coluna() const noexcept { return coluna_; }
  const std::string& Motivo() const noexcept { return motivo_; }

 private:
  std::string arquivo_;
  int linha_;
  std::string coluna_;
  std::string motivo_;
};

class TnGradeTela {
 public:
  TnGradeTela(std::string nome, TnClientDataSet* ds);
  ~TnGradeTela();
  TnGradeTela(const TnGradeTela&) = delete;
  TnGradeTela& operator=(const TnGradeTela&) = delete;

  const std::string& Nome() const noexcept { return nome_; }
  TnClientDataSet* DataSet() const noexcept { return ds_; }
  std::string Caption;

  // --- what the grid allows ------------------------------------------------------
  bool ReadOnly = false;        // no cell may change
  bool PermiteIncluir = false;  // a new row may be added
  bool PermiteExcluir = false;  // a row may be deleted
  // "A;B": the columns that find a row.
  void SetChave(std::string_view campos);
  const std::vector<std::string>& Chave() const noexcept { return chave_; }
  bool EhChave(std::string_view campo) const;
  void SetColunasReadOnly(std::string_view campos, bool v = true);
  bool ColunaReadOnly(std::string_view campo) const;
  // Columns not shown: a file may send back their value unchanged (as the
  // grid's output has it), never a new one; listed as hidden. v false shows
  // them again.
  void SetColunasOcultas(std::string_view campos, bool v = true);
  bool ColunaOculta(std::string_view campo) const;
  // Columns shown as check boxes: 1/0 (also S/N).
  void SetColunasCheckBox(std::string_view campos);
  bool ColunaCheckBox(std::string_view campo) const;
  // Decimal columns stored with two decimals (cents, hundredths of a
  // reference): a typed text with more is refused, never rounded.
  void SetColunasEmCentavos(std::string_view campos);
  bool ColunaEmCentavos(std::string_view campo) const;
  // Columns a line of a file (AplicarArquivo, CarregarArquivo) must fill when
  // it adds a row (with `aoEditar`, also when it changes one): "A;B" takes
  // either. An empty cell or a column the file lacks is refused naming them,
  // where the row would be stored without the amount it is for.
  void ExigirColunasNoArquivo(std::string_view campos, bool aoEditar = false);
  // The dictionary a column's values are shown through ("" for none).
  void SetDicionarioColuna(std::string_view campo, std::string_view dicionario);
  std::string DicionarioColuna(std::string_view campo) const;
  // The registered look-up screen a column's code is picked from
  // ("TnMoxDCEvento"; "" for none).
  void SetConsultaColuna(std::string_view campo, std::string_view classe);
  std::string ConsultaColuna(std::string_view campo) const;
  // The font colour of the cells of the columns ("clBlue", "$578A2E"; ""
  // gives the grid's own).
  void SetCorColunas(std::string_view campos, std::string_view cor);
  std::string CorColuna(std::string_view campo) const;
  // How a cell is drawn: background and font colours ("" keeps the
  // grid's own) and a bold font.
  struct TnEstilo {
    std::string Fundo;
    std::string Fonte;
    bool Negrito = false;
    bool operator==(const TnEstilo&) const = default;
  };
  // The screen's drawing rules for the current row and for one cell of it
  // (the cell's rule receives the row's style to change).
  std::function<void(const TnClientDataSet&, TnEstilo&)> EstiloLinha;
  std::function<void(const TnClientDataSet&, const TField&, TnEstilo&)> EstiloCelula;
  // The look of a column's cell in the current row: the column's colour,
  // then the row's rule, then the cell's.
  TnEstilo EstiloDaCelula(std::string_view campo) const;
  // The column marked on every row the user changed or added (a boolean
  // column gets true, a number 1, a text "S"); none when empty.
  void SetCampoMarca(std::string_view campo);
  const std::string& CampoMarca() const noexcept { return campoMarca_; }

  // --- hooks (raise, EnField best, to refuse) -------------------------------------
  // Before a cell takes a value (already converted to the column's type).
  std::function<void(TField& campo, const Variant& valor)> OnValidarCampo;
  // After a cell took its value.
  std::function<void(TField& campo)> OnChange;
  // A row just added, before its cells are set.
  std::function<void(TnClientDataSet&)> OnNewRecord;
  std::function<void(TnClientDataSet&)> BeforePost;
  std::function<void(TnClientDataSet&)> AfterPost;
  std::function<void(TnClientDataSet&)> BeforeDelete;
  // The screen settles a deletion itself: false keeps the row in the grid
  // (marked, or restored, by the hook), true lets it go.
  std::function<bool(TnClientDataSet&)> OnExcluir;
  // The button of a cell of the current row (the screen opens a look-up).
  std::function<void(TField& campo)> OnBotaoEdicao;

  // --- the edit and post path -----------------------------------------------------
  // Finds the row of the key values (one per key column, typed as the
  // columns); false when none.
  bool Localizar(const std::vector<Variant>& chave);
  void Editar();   // the current row
  void Incluir();  // a new row (OnNewRecord)
  // A typed text into a column of the row being edited: "" clears; a check
  // box takes 1/0, S/N; numbers take "," or "."; dates "dd/mm/yyyy" or
  // "yyyy-mm-dd". Raises EnField when the column refuses the text.
  void DefinirTexto(std::string_view campo, std::string_view texto);
  void DefinirValor(std::string_view campo, const Variant& valor);
  void Gravar();    // mark, BeforePost, Post, AfterPost
  void Cancelar();  // drops the row's pending edit
  void Excluir();   // the current row (BeforeDelete)
  // Presses the button of the column's cell in the current row; raises
  // when the grid has no such column.
  void PressionarBotaoEdicao(std::string_view campo);
  // Rows changed or added through the path since the grid was created.
  int LinhasAlteradas() const noexcept { return alteradas_; }

  // The text of a cell converted to the column's type; raises EnField.
  Variant ConverterTexto(const TField& campo, std::string_view texto) const;
  // "inteiro", "decimal", "data", "texto", "sim/não"...
  std::string NomeTipoColuna(std::string_view campo, TFieldType tipo) const;

  // Applies a CSV file (";" or ",", UTF-8, header row of column names) to
  // the grid: each line finds its row by the key columns and sets its
  // non-empty cells; a line whose key finds no row adds one when the grid
  // allows; a column _EXCLUIR with 1 deletes the row. The header is checked
  // before any line is applied. Raises EnGradeArquivo (file, line, message);
  // returns the lines applied.
  int AplicarArquivo(const std::string& arquivo);
  // Loads a CSV file into the grid as its rows (a grid parameter item): the
  // rows it had are replaced; every line goes through the path as added rows.
  int CarregarArquivo(const std::string& arquivo);

 private:
  TField& Campo(std::string_view nome) const;
  std::string nome_;
  TnClientDataSet* ds_;
  std::vector<std::string> chave_;
  std::vector<std::string> readOnly_;
  std::vector<std::string> checkBox_;
  std::vector<std::string> ocultas_;
  std::vector<std::string> centavos_;
  struct TExigidas {
    std::vector<std::string> Colunas;
    bool AoEditar = false;
  };
  std::vector<TExigidas> exigidas_;
  // Raises when a file line leaves every column of a group it must fill empty.
  void ConferirExigidas(const std::vector<TField*>& colunas, const std::vector<std::string>& celulas,
                        bool editando) const;
  std::vector<std::pair<std::string, std::string>> dicionarios_, cores_, consultas_;
  std::string campoMarca_;
  int alteradas_ = 0;
  bool editando_ = false;
};

// A CSV file read whole: the header and the lines (each with its line
// number in the file). ";" or "," is taken from the header; quotes as in
// RFC 4180; a UTF-8 BOM is skipped; blank lines are passed over. Raises
// EnGradeArquivo for a file that cannot be read or is not valid UTF-8.
struct TnArquivoCsv {
  std::string Arquivo;
  std::vector<std::string> Cabecalho;
  struct Linha {
    int Numero = 0;
    std::vector<std::string> Celulas;
  };
  std::vector<Linha> Linhas;
  static TnArquivoCsv Ler(const std::string& arquivo);
};

// A button or action of a screen the host can press.
struct TnBotaoTela {
  std::string Nome;
  std::string Caption;
  bool Enabled = true;
  bool Visible = true;
  std::function<void()> Executar;
};
// The screen's tool buttons, its save and cancel actions when it has them,
// and the named actions of its panel, in that order.
std::vector<TnBotaoTela> BotoesDaTela(TnDMDovodOroza& tela);
// The button whose caption (ignoring case and the "&" of a shortcut) or name
// is `nome`; nullptr when none.
const TnBotaoTela* ProcurarBotao(const std::vector<TnBotaoTela>& botoes, std::string_view nome);

// The grids of a screen: those of its form, then those of its panel items.
std::vector<TnGradeTela*> GradesDaTela(TnDMDovodOroza& tela);

// Reports of the screens (PegarRelatorios) that this system prints: each is
// registered by name with what hands its datasets to the report sink. The
// registered reports a screen names are among its buttons, by report name.
using TnImprimirRelatorio = std::function<void(TnDMDovodOroza& tela)>;
// Registered while the object lives (a module's static object).
class TnRegistroRelatorio {
 public:
  TnRegistroRelatorio(std::string nome, TnImprimirRelatorio imprimir);
  ~TnRegistroRelatorio();
  TnRegistroRelatorio(const TnRegistroRelatorio&) = delete;
  TnRegistroRelatorio& operator=(const TnRegistroRelatorio&) = delete;

 private:
  std::string nome_;
};
// The printer of that report; empty when none is registered.
TnImprimirRelatorio ProcurarRelatorio(std::string_view nome);

}  // namespace pl
