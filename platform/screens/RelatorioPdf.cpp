/*
 * Turns a report's name, parameters and datasets into a PDF. ImprimirRelatorioPdf asks
 * ImprimirDocumento for the layout: a form registered under the name draws it, otherwise
 * TImpressor prints it through the model, and the document is saved only once drawing has
 * finished. TImpressor works in two passes: it first validates and measures each band to settle
 * widths and page orientation, then draws downwards from a running position, opening pages as room
 * runs out. Forms and parameter panels sit in two process-wide maps guarded by one mutex and keyed
 * by the upper-cased name. The remaining entry points, by module class, by form object or by sink,
 * gather their data and end in the same ImprimirRelatorioPdf.
 */
#include "platform/screens/RelatorioPdf.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/core/ArquivoSeguro.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"

namespace pl {

namespace fs = std::filesystem;

namespace {

constexpr float kMargem = 28;
// Widths are measured at this size in Preparar; Ajustar scales down from it, but never below
// kFonteMinima, so the strongest reduction is 5/7.
constexpr float kFonteTabela = 7;
constexpr float kFonteMinima = 5;
constexpr float kLarguraMaximaColuna = 180;

// A local static is built on first use, so other units may register forms during their own static
// initialisation.
std::map<std::string, TnFormularioRelatorio>& Formularios() {
  static std::map<std::string, TnFormularioRelatorio> m;
  return m;
}
// Guards both the form map and the panel map. It is not recursive, so a function holding it must
// not call another one here that locks.
std::mutex& MutexFormularios() {
  static std::mutex m;
  return m;
}

// Decides two things: the fields printed by FormatarValorPdf and the columns summed by default.
// Integer fields are left out because they are often codes, for which a sum means nothing.
bool Decimal(TFieldType t) {
  return t == ftFloat || t == ftCurrency || t == ftBCD || t == ftFMTBcd || t == ftExtended || t == ftSingle;
}
bool Numero(TFieldType t) {
  return Decimal(t) || t == ftSmallint || t == ftInteger || t == ftWord || t == ftLargeint || t == ftAutoInc ||
         t == ftLongWord || t == ftShortint || t == ftByte;
}

// A table cell is one line high, so each line break or tab becomes a space before the ends are
// trimmed.
std::string UmaLinha(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  return Trim(s);
}

// A field's value as a report prints it.
std::string Celula(const TField& f) {
  if (f.IsNull()) return {};
  switch (f.DataType()) {
    case ftDate: return FormatarDataPdf(f.AsDateTime());
    case ftTime: return FormatDateTime("hh:nn", f.AsDateTime());
    case ftDateTime:
    case ftTimeStamp: {
      const double d = f.AsDateTime();
      // A value with no fraction has no time of day and prints as a date alone: 45000.0 takes the
      // date form, 45000.5 also shows 12:00.
      return d == static_cast<double>(static_cast<long long>(d)) ? FormatarDataPdf(d)
                                                                 : FormatDateTime("dd/mm/yyyy hh:nn", d);
    }
    case ftBoolean: return f.AsBoolean() ? "Sim" : "Não";
    default: break;
  }
  if (Decimal(f.DataType())) return FormatarValorPdf(f.AsFloat());
  return UmaLinha(f.AsString());
}

// A band laid out: the dataset, its fields and columns.
struct TBanda {
  // Points into the list of definitions Imprimir holds, which must outlive the band and must not
  // grow once bands exist.
  const TnBandaDetalhe* Def = nullptr;
  // Owns the clone whose fields Campos and Grupo point to. Moving the band moves only the
  // ownership, so those pointers stay valid inside the vector.
  std::unique_ptr<TnClientDataSet> Cursor;
  std::vector<const TField*> Campos;
  // Runs parallel to Campos and Colunas: index i is the same column in all three, so an entry
  // added to one must be added to the others.
  std::vector<bool> Somar;
  std::vector<TnColunaPdf> Colunas;
  const TField* Grupo = nullptr;
  std::string TituloGrupo;
  float Fonte = kFonteTabela;
  // Sum of the column widths; every change to a column's width must be mirrored here.
  float Largura = 0;
};

struct TCabecalho {
  std::string Empresa, Titulo, Competencia;
};

class TImpressor {
 public:
  // Keeps references only, so the document, model and data must outlive the printer.
  TImpressor(TnDocumentoPdf& doc, const TnModeloRelatorio& m, const TnDadosRelatorio& d) : doc_(doc), m_(m), d_(d) {}

  void Imprimir() {
    // Filled completely before Preparar runs, since each band stores the address of its definition
    // and a later push_back could move them.
    std::vector<TnBandaDetalhe> geradas;
    if (m_.Detalhes.empty())
      for (const auto& [n, ds] : d_.DataSets)
        if (ds) {
          TnBandaDetalhe b;
          b.DataSet = b.Titulo = n;
          geradas.push_back(b);
        }
    const std::vector<TnBandaDetalhe>& defs = m_.Detalhes.empty() ? geradas : m_.Detalhes;
    // Every dataset and field is checked before anything is drawn.
    std::vector<TBanda> bandas;
    for (const TnBandaDetalhe& def : defs) bandas.push_back(Preparar(def));
    paisagem_ = m_.Paisagem;
    // One band too wide for upright A4 turns the whole document to landscape, because every page
    // is opened with the same flag.
    for (const TBanda& b : bandas) paisagem_ = paisagem_ || b.Largura > TnDocumentoPdf::kA4Largura - 2 * kMargem;
    // Must come before the first NovaPagina, which draws the header texts gathered here. It may
    // move the clones' cursors; Banda goes back to the first row itself.
    Cabecalho(bandas);
    NovaPagina();
    for (TBanda& b : bandas) {
      // Runs after the first page is opened because it fits the band to that page's width.
      Ajustar(b);
      Banda(b);
    }
    if (m_.ImprimirParametros) Parametros();
  }

 private:
  TBanda Preparar(const TnBandaDetalhe& def) {
    TBanda b;
    b.Def = &def;
    const TnClientDataSet& ds = d_.DataSetExigido(def.DataSet);
    // All the First and Next calls of this class go to the clone, not to the dataset the screen
    // handed over.
    b.Cursor = CloneCDS(const_cast<TnClientDataSet&>(ds), true);
    if (def.Campos.empty()) {
      for (int i = 0; i < b.Cursor->FieldCount(); ++i)
        if (b.Cursor->Fields(i)->Visible) {
          b.Campos.push_back(b.Cursor->Fields(i));
          // An empty caption and a zero width mean "not given"; the steps below fill them from the
          // field and its content.
          b.Colunas.push_back({.Titulo = "", .Largura = 0});
          b.Somar.push_back(Decimal(b.Cursor->Fields(i)->DataType()));
        }
    } else {
      for (const TnCampoBanda& c : def.Campos) {
        // Taken from the clone, not from the source dataset, so that the field's value follows the
        // cursor the band moves.
        const TField& f = CampoExigido(d_, def.DataSet, *b.Cursor, c.Campo);
        b.Campos.push_back(&f);
        TnColunaPdf col;
        col.Titulo = c.Titulo;
        col.Largura = c.Largura;
        b.Colunas.push_back(col);
        // An explicit Sim sums an integer column too, and Nao keeps a decimal column out of the
        // sums.
        b.Somar.push_back(c.Soma == TnCampoBanda::TnSoma::Sim ||
                          (c.Soma == TnCampoBanda::TnSoma::Automatica && Decimal(f.DataType())));
      }
    }
    if (!def.CampoGrupo.empty()) {
      // The group field need not be one of the printed columns.
      b.Grupo = &CampoExigido(d_, def.DataSet, *b.Cursor, def.CampoGrupo);
      b.TituloGrupo = b.Grupo->DisplayLabel.empty() ? b.Grupo->FieldName() : b.Grupo->DisplayLabel;
    }
    // Captions and widths by content, in the table's font.
    const TnFontePdf fonte{kFonteTabela, false}, negrito{kFonteTabela, true};
    std::vector<float> largura(b.Campos.size(), 0);
    for (std::size_t i = 0; i < b.Campos.size(); ++i) {
      TnColunaPdf& col = b.Colunas[i];
      if (col.Titulo.empty())
        col.Titulo = b.Campos[i]->DisplayLabel.empty() ? b.Campos[i]->FieldName() : b.Campos[i]->DisplayLabel;
      col.Alinhamento = Numero(b.Campos[i]->DataType()) ? TnAlinhamentoPdf::Direita : TnAlinhamentoPdf::Esquerda;
      // Titles are drawn in bold, so they are measured in bold; the cells below are measured in
      // the regular font.
      largura[i] = doc_.LarguraTexto(col.Titulo, negrito);
    }
    // The sums are worked out while measuring because a total can be wider than any cell: ten rows
    // of 900 add up to 9000.
    std::vector<double> total(b.Campos.size(), 0);
    for (b.Cursor->First(); !b.Cursor->Eof(); b.Cursor->Next())
      for (std::size_t i = 0; i < b.Campos.size(); ++i) {
        largura[i] = std::max(largura[i], doc_.LarguraTexto(Celula(*b.Campos[i]), fonte));
        if (b.Somar[i]) total[i] += b.Campos[i]->AsFloat();
      }
    for (std::size_t i = 0; i < b.Campos.size(); ++i) {
      if (b.Somar[i]) largura[i] = std::max(largura[i], doc_.LarguraTexto(FormatarValorPdf(total[i]), negrito));
      // A width given by the model is kept as it is. Otherwise the content gets 4 points of slack
      // and a ceiling of 180: content of 60 gives 64, content of 300 gives 180 and its text is
      // cut.
      if (b.Colunas[i].Largura <= 0) b.Colunas[i].Largura = std::min(largura[i] + 4, kLarguraMaximaColuna);
      b.Largura += b.Colunas[i].Largura;
    }
    return b;
  }

  // A band wider than the page takes a smaller font, then its widest
  // columns are narrowed (their texts cut).
  void Ajustar(TBanda& b) {
    const float util = doc_.Largura() - 2 * kMargem;
    if (b.Largura <= util) return;
    // With 786 points usable and a band of 1572, the ratio 0.5 is below the floor of 5/7, so the
    // font becomes 5 and the width about 1123; the loop below removes the other 337.
    float escala = std::max(util / b.Largura, kFonteMinima / kFonteTabela);
    b.Fonte = kFonteTabela * escala;
    for (TnColunaPdf& c : b.Colunas) c.Largura *= escala;
    b.Largura *= escala;
    // The small tolerance keeps float rounding left by the subtractions from holding the loop
    // open.
    while (b.Largura > util + 0.01f) {
      auto maior = std::max_element(b.Colunas.begin(), b.Colunas.end(),
                                    [](const TnColunaPdf& a, const TnColunaPdf& c) { return a.Largura < c.Largura; });
      // Takes at most half of the widest column per pass, so no column falls to zero and the cuts
      // spread over the wide ones as another becomes the widest.
      const float corte = std::min(b.Largura - util, maior->Largura / 2);
      maior->Largura -= corte;
      b.Largura -= corte;
    }
  }

  void Cabecalho(const std::vector<TBanda>& bandas) {
    cab_.Titulo = !m_.Titulo.empty() ? m_.Titulo : !d_.Titulo.empty() ? d_.Titulo : d_.Nome;
    // The first name with a non-empty value wins, so the order of the list is the priority.
    for (const char* p : {"pNomeEmpresa", "pEmpresaNome", "NomeEmpresa"})
      if (cab_.Empresa.empty()) cab_.Empresa = d_.Parametro(p);
    // Used only when no parameter names the company: the first row of the first non-empty dataset
    // that has the field supplies it.
    for (const TBanda& b : bandas) {
      if (!cab_.Empresa.empty()) break;
      const int i = b.Cursor->FindField("NOMEEMPRESA") ? 0 : -1;
      if (i >= 0 && !b.Cursor->IsEmpty()) {
        b.Cursor->First();
        cab_.Empresa = b.Cursor->FieldByName("NOMEEMPRESA")->AsString();
      }
    }
    std::string codigo;
    for (const char* p : {"pEmpresaAtiva", "pCodigoEmpresa", "CodigoEmpresa", "Empresa"})
      if (codigo.empty()) codigo = Trim(d_.Parametro(p));
    // Code 12 with the name Alfa gives "12 - Alfa"; without a name it gives "Empresa 12"; without
    // a code the name stands alone.
    if (!codigo.empty()) cab_.Empresa = cab_.Empresa.empty() ? "Empresa " + codigo : codigo + " - " + cab_.Empresa;
    for (const char* p : {"pCompet", "Compet", "pCompetencia", "Competencia", "pCompetIni"}) {
      if (!cab_.Competencia.empty()) break;
      const std::string v = Trim(d_.Parametro(p));
      TDateTime dt = 0;
      if (v.empty()) continue;
      // Text that does not parse as a date is shown as it was received rather than dropped.
      cab_.Competencia = TryStrToDateTime(v, dt) ? FormatarCompetenciaPdf(dt) : v;
    }
    for (const TBanda& b : bandas) {
      if (!cab_.Competencia.empty()) break;
      if (b.Cursor->FindField("COMPET") && !b.Cursor->IsEmpty()) {
        b.Cursor->First();
        cab_.Competencia = FormatarCompetenciaPdf(b.Cursor->FieldByName("COMPET")->AsDateTime());
      }
    }
  }

  void NovaPagina() {
    doc_.NovaPagina(paisagem_);
    const float largura = doc_.Largura() - 2 * kMargem;
    float y = kMargem + 10;
    // Leaves 90 points free at the right for the page number, which shares this baseline.
    doc_.Texto(kMargem, y, cab_.Empresa, {9, true}, TnAlinhamentoPdf::Esquerda, largura - 90);
    doc_.NumeroPagina(kMargem, y, {8, false}, TnAlinhamentoPdf::Direita, largura);
    y += 16;
    doc_.Texto(kMargem, y, cab_.Titulo, {12, true}, TnAlinhamentoPdf::Esquerda, largura);
    if (!cab_.Competencia.empty())
      doc_.Texto(kMargem, y, "Competência: " + cab_.Competencia, {8, false}, TnAlinhamentoPdf::Direita, largura);
    y += 6;
    doc_.Linha(kMargem, y, kMargem + largura, y, 0.8f);
    // Content starts at 68 points: 28 of margin plus 10, 16, 6 and 8. Banda relies on this height
    // to tell whether it is at the top of a page.
    y_ = y + 8;
    if (!m_.Rodape.empty()) {
      const float base = doc_.Altura() - kMargem + 8;
      doc_.Linha(kMargem, base - 10, kMargem + largura, base - 10, 0.3f);
      doc_.Texto(kMargem, base, m_.Rodape, {7, false}, TnAlinhamentoPdf::Esquerda, largura);
    }
  }

  // The footer's rule stands 30 points above the page's edge and the content stops at 42, so rows
  // keep 12 points clear of it; without a footer they run down to the margin.
  float Fundo() const { return doc_.Altura() - kMargem - (m_.Rodape.empty() ? 0 : 14); }

  // Room for `altura` more points; otherwise a new page with the band's
  // title and column titles again.
  void Espaco(float altura, TBanda* b) {
    // Must be called before drawing, since what is already on the page does not move. Pass no band
    // when its titles are not to be repeated on the new page.
    if (y_ + altura <= Fundo()) return;
    NovaPagina();
    if (b) {
      TituloBanda(*b, true);
      y_ = doc_.TitulosTabela(kMargem, y_, b->Colunas, {b->Fonte, true});
    }
  }

  void TituloBanda(const TBanda& b, bool continuacao) {
    doc_.Texto(kMargem, y_ + 9, b.Def->Titulo + (continuacao ? " (continuação)" : ""), {9, true});
    y_ += 13;
  }

  void LinhaSomas(TBanda& b, const std::string& rotulo, const std::vector<double>& somas) {
    std::vector<std::string> c(b.Campos.size());
    for (std::size_t i = 0; i < b.Campos.size(); ++i)
      if (b.Somar[i]) c[i] = FormatarValorPdf(somas[i]);
    const float altura = b.Fonte + 3;
    // Asks for the rule and the sums together, so a page break cannot separate them.
    Espaco(altura + 2, &b);
    doc_.Linha(kMargem, y_, kMargem + b.Largura, y_, 0.3f);
    // The label takes the columns before the first sum.
    std::size_t primeira = 0;
    while (primeira < b.Campos.size() && !b.Somar[primeira]) ++primeira;
    float larguraRotulo = 0;
    for (std::size_t i = 0; i < primeira; ++i) larguraRotulo += b.Colunas[i].Largura;
    // When the very first column is summed there is no width left for a label, and the sums print
    // without one.
    if (larguraRotulo > 0)
      doc_.Texto(kMargem + 1.5f, y_ + b.Fonte + 0.5f, rotulo, {b.Fonte, true}, TnAlinhamentoPdf::Esquerda,
                 larguraRotulo - 3);
    for (std::size_t i = 0; i < primeira; ++i) c[i].clear();
    y_ = doc_.LinhaTabela(kMargem, y_ + 0.5f, b.Colunas, c, {b.Fonte, true}) + 2;
  }

  void Banda(TBanda& b) {
    // Keeps a band's title from standing alone at the foot of a page. No band is passed because
    // its title has not been drawn yet.
    Espaco(40, nullptr);
    // Separates the band from the one above. Right after a new page y_ is 68, below the limit of
    // 78, so no gap is added there.
    if (y_ > kMargem + 50) y_ += 6;
    TituloBanda(b, false);
    if (b.Cursor->IsEmpty()) {
      doc_.Texto(kMargem, y_ + 8, "Nenhum registro.", {8, false});
      y_ += 14;
      return;
    }
    y_ = doc_.TitulosTabela(kMargem, y_, b.Colunas, {b.Fonte, true});
    const bool haSomas = std::find(b.Somar.begin(), b.Somar.end(), true) != b.Somar.end();
    std::vector<double> total(b.Campos.size(), 0), grupo(b.Campos.size(), 0);
    std::string valorGrupo;
    // Needed because valorGrupo starts empty: a first row with a null group field would otherwise
    // look like the same group and get no header.
    bool primeiro = true;
    int registros = 0;
    const float altura = b.Fonte + 3;
    std::vector<std::string> celulas(b.Campos.size());
    for (b.Cursor->First(); !b.Cursor->Eof(); b.Cursor->Next()) {
      if (b.Grupo) {
        const std::string v = Celula(*b.Grupo);
        // Groups break on a change of the printed text and rows are not sorted, so A, A, B, A
        // prints three groups. The dataset must arrive ordered by the group field for one group
        // per value.
        if (primeiro || v != valorGrupo) {
          // The footer has to print before the sums are cleared and valorGrupo is replaced, as it
          // uses both.
          if (!primeiro && haSomas) LinhaSomas(b, "Total de " + b.TituloGrupo + " " + valorGrupo, grupo);
          std::fill(grupo.begin(), grupo.end(), 0);
          valorGrupo = v;
          // Holds the group header and its first row together. At font 7 a row counts 10 points,
          // so 24 are asked for; the header uses 13 and the 11 left satisfy the row's own check.
          Espaco(2 * altura + 4, &b);
          doc_.Texto(kMargem + 1.5f, y_ + b.Fonte + 2, b.TituloGrupo + ": " + v, {b.Fonte + 0.5f, true});
          y_ += altura + 3;
        }
      }
      primeiro = false;
      Espaco(altura, &b);
      for (std::size_t i = 0; i < b.Campos.size(); ++i) {
        celulas[i] = Celula(*b.Campos[i]);
        if (b.Somar[i]) {
          total[i] += b.Campos[i]->AsFloat();
          grupo[i] += b.Campos[i]->AsFloat();
        }
      }
      y_ = doc_.LinhaTabela(kMargem, y_, b.Colunas, celulas, {b.Fonte, false});
      ++registros;
    }
    // The loop prints a footer only when the next group begins, so the last group is closed here.
    if (b.Grupo && haSomas) LinhaSomas(b, "Total de " + b.TituloGrupo + " " + valorGrupo, grupo);
    if (b.Def->TotalGeral && haSomas) LinhaSomas(b, "Total geral", total);
    Espaco(altura + 2, nullptr);
    doc_.Texto(kMargem, y_ + b.Fonte + 2, "Registros: " + IntToStr(registros), {b.Fonte, false});
    y_ += altura + 4;
  }

  void Parametros() {
    NovaPagina();
    doc_.Texto(kMargem, y_ + 9, "Parâmetros", {9, true});
    y_ += 14;
    const std::vector<TnColunaPdf> colunas = {{"Parâmetro", 160}, {"Valor", doc_.Largura() - 2 * kMargem - 160}};
    y_ = doc_.TitulosTabela(kMargem, y_, colunas, {7, true});
    for (const auto& [n, v] : d_.Parametros) {
      if (y_ + 10 > Fundo()) NovaPagina();
      y_ = doc_.LinhaTabela(kMargem, y_, colunas, {n, UmaLinha(v)}, {7, false});
    }
  }

  TnDocumentoPdf& doc_;
  const TnModeloRelatorio& m_;
  const TnDadosRelatorio& d_;
  TCabecalho cab_;
  bool paisagem_ = false;
  // Next free height on the current page, growing downwards; each drawing step advances it and
  // NovaPagina resets it.
  float y_ = 0;
};

void ImprimirDocumento(TnDocumentoPdf& doc, const TnDadosRelatorio& dados) {
  TnFormularioRelatorio formulario;
  {
    // The form is copied under the lock and run after it is released, so a form may itself use the
    // registry without deadlock and long prints do not block registrations.
    std::lock_guard<std::mutex> l(MutexFormularios());
    const auto it = Formularios().find(UpperCase(dados.Nome));
    if (it != Formularios().end()) formulario = it->second;
  }
  if (formulario) {
    formulario(doc, dados);
    return;
  }
  bool comDados = false;
  // Only a null pointer counts as no data. A dataset with no rows is still printed, with "Nenhum
  // registro." under its title.
  for (const auto& [n, ds] : dados.DataSets) comDados = comDados || ds != nullptr;
  // Without a form and without data there is nothing of the report to print.
  if (!comDados)
    throw EnRelatorioSemLeiaute("Relatório " + dados.Nome +
                                ": não há leiaute cadastrado para este relatório; nenhum arquivo foi gerado.");
  // The default model has no bands, which makes TImpressor create one for each dataset.
  ImprimirModelo(doc, TnModeloRelatorio{}, dados);
}

}  // namespace

const TnClientDataSet* TnDadosRelatorio::DataSet(std::string_view nome) const {
  // Null entries are passed over, so a name listed without a dataset counts as absent; among
  // duplicates the first non-null one wins.
  for (const auto& [n, ds] : DataSets)
    if (ds && SameText(n, nome)) return ds;
  return nullptr;
}

const TnClientDataSet& TnDadosRelatorio::DataSetExigido(std::string_view nome) const {
  const TnClientDataSet* ds = DataSet(nome);
  if (!ds) throw Exception("Relatório " + Nome + ": falta o conjunto de dados " + std::string(nome) + ".");
  return *ds;
}

// A parameter present with an empty value cannot be told from a missing one; with duplicates the
// first is returned.
std::string TnDadosRelatorio::Parametro(std::string_view nome) const {
  for (const auto& [n, v] : Parametros)
    if (SameText(n, nome)) return v;
  return {};
}

// The reference belongs to the dataset passed in and is valid only while that dataset lives.
const TField& CampoExigido(const TnDadosRelatorio& r, std::string_view dataSet, const TnClientDataSet& ds,
                           std::string_view campo) {
  if (ds.FindField(campo) == nullptr)
    throw Exception("Relatório " + r.Nome + ": o conjunto de dados " + std::string(dataSet) + " não tem o campo " +
                    std::string(campo) + ".");
  return *ds.FindField(campo);
}

void ImprimirModelo(TnDocumentoPdf& doc, const TnModeloRelatorio& modelo, const TnDadosRelatorio& dados) {
  TImpressor(doc, modelo, dados).Imprimir();
}

void RegistrarFormularioRelatorio(std::string_view nome, TnFormularioRelatorio formulario) {
  std::lock_guard<std::mutex> l(MutexFormularios());
  Formularios()[UpperCase(nome)] = std::move(formulario);
}

void RegistrarModeloRelatorio(std::string_view nome, TnModeloRelatorio modelo) {
  // The model is moved into the closure, so the registry owns it and the caller need not keep it.
  // Models and forms share one map, hence registering either replaces the other.
  RegistrarFormularioRelatorio(nome, [m = std::move(modelo)](TnDocumentoPdf& doc, const TnDadosRelatorio& d) {
    ImprimirModelo(doc, m, d);
  });
}

// Does not lock by itself: each caller here already holds MutexFormularios.
std::map<std::string, TnPainelRelatorio>& PaineisRelatorio() {
  static std::map<std::string, TnPainelRelatorio> m;
  return m;
}

void RemoverFormularioRelatorio(std::string_view nome) {
  std::lock_guard<std::mutex> l(MutexFormularios());
  Formularios().erase(UpperCase(nome));
  PaineisRelatorio().erase(UpperCase(nome));
}

void RegistrarParametrosRelatorio(std::string_view nome, TnPainelRelatorio painel) {
  std::lock_guard<std::mutex> l(MutexFormularios());
  PaineisRelatorio()[UpperCase(nome)] = std::move(painel);
}

// Returns a copy, so the caller can read it after the lock is released, even if the panel is
// replaced meanwhile.
TnPainelRelatorio ParametrosRelatorio(std::string_view nome) {
  std::lock_guard<std::mutex> l(MutexFormularios());
  const auto it = PaineisRelatorio().find(UpperCase(nome));
  return it == PaineisRelatorio().end() ? TnPainelRelatorio{} : it->second;
}

bool RelatorioRegistrado(std::string_view nome) {
  std::lock_guard<std::mutex> l(MutexFormularios());
  return Formularios().count(UpperCase(nome)) > 0;
}

void ImprimirRelatorioPdf(const TnDadosRelatorio& dados, const std::string& arquivo, TLoteArquivos* lote) {
  const std::string prefixo = "Relatório " + dados.Nome;
  try {
    TnDocumentoPdf doc;
    ImprimirDocumento(doc, dados);
    doc.Salvar(arquivo, lote);
  } catch (const EnRelatorioVazio& e) {
    std::string msg = e.what();
    // A message that already names this report goes on unchanged, as the original exception.
    if (StartsText(prefixo, msg)) throw;
    // Said by the screen that builds it under its own report's name: told
    // once, under the name printed.
    if (StartsText("Relatório ", msg))
      if (const auto p = msg.find(": "); p != std::string::npos) msg = msg.substr(p + 2);
    // Printing "Resumo" when the form raised "Relatório Outro: sem dados" gives "Relatório Resumo:
    // sem dados". The type is kept so callers can still tell an empty report from a failure.
    throw EnRelatorioVazio(prefixo + ": " + msg);
  } catch (const EnRelatorioSemLeiaute&) {
    // This handler must stay ahead of the general one, which would turn the exception into a plain
    // Exception and lose its type.
    throw;
  } catch (const std::exception& e) {
    const std::string msg = e.what();
    // The prefix is added only when missing, so errors raised by DataSetExigido or CampoExigido do
    // not name the report twice.
    throw Exception(StartsText(prefixo, msg) ? msg : prefixo + ": " + msg);
  }
}

void ImprimirDMRelatorio(const std::string& classe, const std::string& arquivo) {
  TnComponent* dm = CriarDMNovo(classe);
  // Destroys the module on every way out, including the exceptions below. The datasets belong to
  // the module, so printing has to finish before this function returns.
  struct TLiberar {
    TnComponent* dm;
    ~TLiberar() { DestruirDMDefinitivo(dm); }
  } liberar{dm};
  auto* r = dynamic_cast<TnDMRelatorio*>(dm);
  if (r == nullptr) throw Exception("A classe " + classe + " não é um relatório.");
  TnDadosRelatorio dados;
  dados.Nome = classe;
  r->PrepararRelatorio(dados);
  // The module may change the name while preparing; if it leaves it empty, the class name is used
  // again.
  if (dados.Nome.empty()) dados.Nome = classe;
  ImprimirRelatorioPdf(dados, arquivo);
}

void TnRelatorioForm::PrintReportTo(const std::string& arquivo, TLoteArquivos* lote) const {
  ImprimirRelatorioPdf({NomeRelatorio, Titulo, Parametros, DataSets}, arquivo, lote);
}

std::unique_ptr<TnRelatorioForm> ShowReport(std::string_view nomeRelatorio, const std::vector<std::string>& parametros,
                                            int indiceMaximo, std::string_view titulo) {
  auto r = std::make_unique<TnRelatorioForm>();
  r->NomeRelatorio = std::string(nomeRelatorio);
  r->Titulo = std::string(titulo);
  // indiceMaximo is the last index, not a count, hence the + 1. With six strings and an
  // indiceMaximo of 3, fim is 4 and the pairs (0,1) and (2,3) are taken.
  const std::size_t fim = std::min<std::size_t>(parametros.size(), static_cast<std::size_t>(indiceMaximo + 1));
  // A name left at the end without its value is dropped.
  for (std::size_t i = 0; i + 1 < fim; i += 2) r->Parametros.emplace_back(parametros[i], parametros[i + 1]);
  return r;
}

void TnReportSinkPdf::Relatorio(std::string_view nome,
                                const std::vector<std::pair<std::string, std::string>>& parametros,
                                const std::vector<std::pair<std::string, const TnClientDataSet*>>& dataSets) {
  // The datasets' files and the PDF are one set, put in place together.
  TLoteArquivos lote(256, true);
  std::vector<std::string> caminhos;
  auto* arquivos = dynamic_cast<TnReportSinkArquivos*>(adiante_);
  // A sink that does not write files cannot join the batch, so it receives the report directly,
  // before the PDF is made.
  if (adiante_ && !arquivos) adiante_->Relatorio(nome, parametros, dataSets);
  std::string caminho = arquivo_;
  // With one report already written, "out/folha.pdf" becomes "out/folha_2.pdf". From the second
  // report on, a path without an extension gets ".pdf".
  if (!arquivos_.empty()) {
    const fs::path p(arquivo_);
    caminho = (p.parent_path() / (p.stem().string() + "_" + std::to_string(arquivos_.size() + 1) +
                                  (p.has_extension() ? p.extension().string() : std::string(".pdf"))))
                  .string();
  }
  // A file that cannot be written (a full disk) leaves the earlier set as
  // it was: said so.
  try {
    if (arquivos) arquivos->Adicionar(nome, parametros, dataSets, lote, caminhos);
  } catch (const EAbort&) {
    // An abort passes through untouched, without the text added to real failures.
    throw;
  } catch (const std::exception& e) {
    throw Exception(std::string(e.what()) + " Nenhum arquivo do relatório foi gravado.");
  }
  ImprimirRelatorioPdf({std::string(nome), {}, parametros, dataSets}, caminho, &lote);
  caminhos.push_back(caminho);
  PublicarConjuntoRelatorio(lote, caminhos);
  // Noted only after publishing succeeds, so a failed report neither appears in Arquivos nor uses
  // up a number.
  arquivos_.push_back(caminho);
}

}  // namespace pl
