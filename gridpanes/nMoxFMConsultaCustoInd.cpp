/*
 * Builds a grid with one tab per company and writes the shown tabs to a workbook. The configure
 * action takes the company list from the panel, creates or refreshes a tab for each entry and
 * records new tabs by view name in two maps. One map lets the focus handler reapply the column
 * choice; the other leads the export to the company's band layout. The export first declares the
 * records of each sheet and reads the rows only when the generator runs, so the datasets have to
 * stay open until then.
 */
#include "gridpanes/nMoxFMConsultaCustoInd.h"

#include <any>
#include <cctype>
#include <filesystem>
#include <set>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/FieldType.h"
#include "platform/db/SQLDataSet.h"
#include "platform/files/GeneratorFile.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Saidas.h"

namespace gridpanes {

// "Empresa 7 - Alfa     " becomes "Empresa7Alfa". Underscores are kept as well. The bytes are read
// as unsigned char because std::isalnum is undefined for negative values, which accented UTF-8
// text would give.
std::string ConvertCaptionEmNome(std::string_view caption) {
  std::string r;
  for (unsigned char c : caption)
    if (std::isalnum(c) || c == '_') r += static_cast<char>(c);
  return r;
}

// "A/B: Folha" becomes "AB Folha". The result is empty when the caption holds nothing but blanks
// and forbidden characters, so the caller needs a fallback name.
std::string NomePlanilhaDaAba(std::string_view caption) {
  std::string r;
  for (char c : pl::Trim(caption))
    if (std::string_view("[]:*?/\\").find(c) == std::string_view::npos) r += c;
  // At most 31 characters, not cutting a UTF-8 sequence.
  std::size_t bytes = 0;
  int caracteres = 0;
  // Each pass takes one lead byte and then its continuation bytes (10xxxxxx), so a two-byte "ã"
  // counts as one character and is kept or dropped whole.
  while (bytes < r.size() && caracteres < 31) {
    ++bytes;
    while (bytes < r.size() && (static_cast<unsigned char>(r[bytes]) & 0xC0) == 0x80) ++bytes;
    ++caracteres;
  }
  r.resize(bytes);
  // Trimmed a second time because dropping characters or cutting at 31 can leave a blank at the
  // end: "Folha /" is "Folha " at this point.
  return pl::Trim(r);
}

// Returns a reference to a static function object, so assigning through it replaces the lookup for
// every later caller in the process.
std::function<pl::Variant(int)>& TnMoxFMConsultaCustoInd::LerNomeFantasia() {
  static std::function<pl::Variant(int)> f = [](int empresa) {
    return pl::nDMSQLDataSet().PegarValorCampo(
        "EMPRESA E join ESTAB F on F.CODIGOEMPRESA = E.CODIGOEMPRESA and F.CODIGOESTAB = 1 ", "F.NOMEFANTASIA",
        "E.CODIGOEMPRESA = " + pl::IntToStr(empresa));
  };
  return f;
}

// Company 7 with trade name "Alfa" gives "Empresa 7 - Alfa" plus the blanks; a null or empty name
// leaves "Empresa 7" plus the blanks. The view name is derived from this text, so the code and the
// trade name both take part in finding an existing tab.
std::string TnMoxFMConsultaCustoInd::CaptionEmpresa(int empresa) {
  std::string c = "Empresa " + pl::IntToStr(empresa);
  const pl::Variant nome = LerNomeFantasia()(empresa);
  if (!nome.IsClear() && !pl::VarToStr(nome).empty()) c += " - " + pl::VarToStr(nome);
  return c + "     ";
}

void TnMoxFMConsultaCustoInd::AfterConstruction() {
  TnFrmDovodOrozacxGridCloseTab::AfterConstruction();
  OpcaoGrade = true;
  FDicGerentes.clear();
}

void TnMoxFMConsultaCustoInd::ConfigurarGerente() {
  TnFrmDovodOrozacxGridCloseTab::ConfigurarGerente();
  AddActionPainel("actConfigurarCxGrid", [this] { actConfigurarCxGridExecute(); });
  AddActionPainel("actExportarXLS", [this] { actExportarXLSExecute(); });
  DesligarDataSourceNaNuvem();
}

// Option 2 of "pAgrupador" shows the organ columns; option 3 shows those and the cost centre
// columns. The choice is also passed to the customization list, so that list matches the grid.
void TnMoxFMConsultaCustoInd::AplicarColunas(TnGerenteGrade& g) {
  const std::string agrupador = ParamOpener("pAgrupador");
  auto mostrar = [&](std::string_view campos, bool v) {
    g.Colunas().SetVisivel(campos, v);
    g.SetVisivelCustomizacao(campos, v);
  };
  mostrar("Filial", true);
  mostrar("CLASSIFORGAN;DESCRORGAN", OpcaoMarcada(agrupador, 2) || OpcaoMarcada(agrupador, 3));
  mostrar("CODIGOCENTROCUSTO;DESCRCENTROCUSTO", OpcaoMarcada(agrupador, 3));
  g.Colunas().SetVisivel("DescricaoAgrupador;DescricaoLayout;DescricaoDetalhe", true);
  const pl::TDateTime inicial = Painel().Param("pCompetInicial").GetAsDate();
  const pl::TDateTime final_ = Painel().Param("pCompetFinal").GetAsDate();
  // Without both ends of the period there are no months to walk, and the percentage columns keep
  // the visibility they had.
  if (inicial <= 0 || final_ <= 0) return;
  // Starting at the first day of the month keeps a partial first month in the range: 15 January to
  // 10 March 2024 shows Percentual012024, Percentual022024 and Percentual032024.
  for (pl::TDateTime m = pl::StartOfTheMonth(inicial); m <= final_; m = pl::IncMonth(m, 1))
    g.Colunas().SetVisivel("Percentual" + pl::FormatDateTime("mmyyyy", m), true);
}

void TnMoxFMConsultaCustoInd::actConfigurarCxGridExecute() {
  const std::any& obj = Painel().PegarObjeto("LstCds");
  // The pointer form of any_cast yields null for an empty object or another type, so the check
  // below covers those cases as well as a stored null list.
  const auto* const* lista = std::any_cast<TnListaCdsEmpresas*>(&obj);
  if (!lista || !*lista) throw pl::Exception("Objeto \"LstCds\" não é a lista de empresas esperada.");
  TnGerenteGrade& g = Gerente();
  // Tabs are hidden, not destroyed. A company absent from the new list therefore keeps its tab out
  // of sight, and the export skips it.
  for (const auto& d : g.Detalhes()) d->NivelVisivel = false;
  int posicao = 0;
  for (const auto& [empresa, ds] : **lista) {  // ascending company codes
    const std::string caption = CaptionEmpresa(empresa);
    const std::string visao = ConvertCaptionEmNome(caption);
    TnGerenteGrade* m = nullptr;
    for (const auto& d : g.Detalhes())
      if (pl::SameText(d->Nome(), visao)) m = d.get();
    // A reused tab gets the new dataset and loses its old bands before the fields are configured
    // again; its entries in the two maps are already there.
    if (m) {
      m->SetDataSet(ds);
      g.MoverAba(*m, posicao);
      m->LimparBandas();
      m->ColumnAutoWidth = false;
      m->ConfigurarGridFields(true, false);
      m->MostrarOcultarAgrupamento(false);
      AplicarColunas(*m);
      m->NivelVisivel = true;
    } else {
      if (ds) ds->SetName("Cds" + pl::IntToStr(empresa));
      m = &g.CriarTabSheetBanded(visao, ds);
      m->Caption = caption;
      m->ColumnAutoWidth = false;
      m->ConfigurarGridFields(true, false);
      m->MostrarOcultarAgrupamento(false);
      m->GravarCfgGrid = true;
      AplicarColunas(*m);
      FDicGerentes[visao] = m;
      FEmpresaDaAba[visao] = empresa;
      g.MoverAba(*m, posicao);
    }
    // Counts reused and new tabs alike, so the tabs end up in the order of the company codes.
    ++posicao;
  }
  // Storing comes before restoring, so the default is the layout built above and not the one read
  // back. Hidden tabs are in the map too and go through the same steps.
  for (auto& [nome, m] : FDicGerentes) {
    m->StoreAsDefaultConfig();
    m->RestoreFormIniFile();
  }
}

namespace {

// The band layout of a tab: name, parent, caption and bound field of each band.
struct TnBanda {
  std::string Nome, Pai, Caption, Campo;
};

// A missing or closed layout gives an empty list, and the export then writes neither title nor
// band lines for that tab.
std::vector<TnBanda> LerBandas(pl::TnClientDataSet* b) {
  std::vector<TnBanda> r;
  if (!b || !b->Active()) return r;
  for (b->First(); !b->Eof(); b->Next())
    r.push_back({b->FieldByName("Nome")->AsString(), b->FieldByName("Pai")->AsString(),
                 b->FieldByName("Caption")->AsString(), b->FieldByName("Campo")->AsString()});
  b->First();
  return r;
}

}  // namespace

// Each exported tab declares its records in the order titles, bands, captions, rows. Nothing is
// read from the rows until Execute, which is why the callbacks hold copies of the loop's locals.
void TnMoxFMConsultaCustoInd::ExportarXLS(const std::string& arquivo) {
  const std::filesystem::path destino(arquivo);
  pl::TGeneratorFile g;
  g.SetOutputKind(pl::okPlanilha);
  g.SetPasta(destino.parent_path().empty() ? std::string(".") : destino.parent_path().string());
  g.SetFileName(destino.filename().string());
  // Kept in upper case because a workbook treats sheet names that differ only in case as the same
  // name.
  std::set<std::string> nomes;
  int planilha = 0;
  for (const auto& d : Gerente().Detalhes()) {
    TnGerenteGrade& m = *d;
    pl::TnClientDataSet* ds = m.DataSet();
    // Skipped tabs do not advance the sheet index, so the exported sheets are numbered from 0
    // without gaps.
    if (!m.NivelVisivel || !ds || !ds->Active()) continue;
    std::string nome = NomePlanilhaDaAba(m.Caption);
    if (nome.empty() || !nomes.insert(pl::UpperCase(nome)).second) {
      nome = NomePlanilhaDaAba(m.Nome());
      while (!nomes.insert(pl::UpperCase(nome)).second) nome = NomePlanilhaDaAba(nome + "_" + std::to_string(planilha));
    }
    const auto empresa = FEmpresaDaAba.find(m.Nome());
    const std::vector<TnBanda> bandas =
        LerBandas(empresa == FEmpresaDaAba.end() ? nullptr
                                                 : Painel().ProcurarDataSet("Bandas" + pl::IntToStr(empresa->second)));
    std::vector<pl::TField*> campos;
    for (int i = 0; i < ds->FieldCount(); ++i)
      if (m.ColunaVisivel(ds->Fields(i)->FieldName())) campos.push_back(ds->Fields(i));
    auto bandaDoCampo = [&](const std::string& campo) -> const TnBanda* {
      for (const TnBanda& b : bandas)
        if (!b.Campo.empty() && pl::SameText(b.Campo, campo)) return &b;
      return nullptr;
    };
    auto captionDe = [&](const std::string& banda) {
      for (const TnBanda& b : bandas)
        if (b.Nome == banda) return pl::Trim(b.Caption);
      return std::string();
    };
    // The sheet is chosen by the first line of the tab.
    auto abrirPlanilha = [&g, planilha, nome](pl::TFilerFile*, pl::TRecord*, bool&) {
      g.SelecionarPlanilha(planilha);
      g.SetNomePlanilha(nome);
    };
    bool primeiro = true;
    // Only the first record made through this helper selects the sheet, whether it is a title, the
    // band line or the captions.
    auto registro = [&](const std::string& n) {
      pl::TRecord* r = g.GetRecords().CreateRecord(n);
      if (primeiro) r->SetOnProcess(abrirPlanilha);
      primeiro = false;
      return r;
    };
    // Titles: the bands over no bound column that hold a caption.
    for (const TnBanda& b : bandas) {
      // A band counts as lying over a column when it has a bound field itself or a direct child
      // has one; the other captioned bands become title lines.
      bool sobreCampo = !b.Campo.empty();
      for (const TnBanda& f : bandas)
        if (f.Pai == b.Nome && !f.Campo.empty()) sobreCampo = true;
      if (sobreCampo || pl::Trim(b.Caption).empty()) continue;
      pl::TRecord* r = registro("Titulo");
      r->CreateFieldToString("Caption", -1)->SetAsString(pl::Trim(b.Caption));
    }
    if (!bandas.empty()) {
      pl::TRecord* r = registro("Bandas");
      for (pl::TField* f : campos) {
        const TnBanda* b = bandaDoCampo(f->FieldName());
        // The parent's caption is repeated over each of its columns. A field without a band gets
        // an empty text, which keeps the later cells aligned with their columns.
        r->CreateFieldToString(f->FieldName(), -1)->SetAsString(b ? captionDe(b->Pai) : std::string());
      }
    }
    pl::TRecord* cab = registro("Cabecalho");
    for (pl::TField* f : campos)
      cab->CreateFieldToString(f->FieldName(), -1)->SetAsString(f->DisplayLabel.empty() ? f->FieldName()
                                                                                         : f->DisplayLabel);
    pl::TRecord* linha = g.GetRecords().CreateRecord("Linha");
    std::vector<pl::TColuna*> colunas;
    for (pl::TField* f : campos) {
      pl::TColuna* c = nullptr;
      // The type tests here and in the row callback below must agree, since the callback picks the
      // setter by the field type and not by the column created.
      if (pl::IsFloatFieldType(f->DataType())) {
        c = linha->CreateFieldToNumeric(f->FieldName(), -1, 2);
      } else if (pl::IsIntegerFieldType(f->DataType())) {
        c = linha->CreateFieldToNumeric(f->FieldName(), -1, 0);
      } else if (pl::IsDateFieldType(f->DataType())) {
        c = linha->CreateFieldToDate(f->FieldName(), "dd/mm/yyyy", -1);
      } else {
        c = linha->CreateFieldToString(f->FieldName(), -1);
      }
      colunas.push_back(c);
    }
    linha->SetOnProcess([ds, campos, colunas](pl::TFilerFile*, pl::TRecord*, bool& pular) {
      // Covers a dataset with no rows, where the record is still asked for once.
      if (ds->Eof()) {
        pular = true;
        return;
      }
      for (std::size_t i = 0; i < campos.size(); ++i) {
        pl::TField* f = campos[i];
        // The column objects are reused for every row, so a null has to clear the value left by
        // the row before.
        if (f->IsNull()) colunas[i]->Clear();
        else if (pl::IsFloatFieldType(f->DataType())) colunas[i]->SetAsFloat(f->AsFloat());
        else if (pl::IsIntegerFieldType(f->DataType())) colunas[i]->SetAsInteger(f->AsLargeInt());
        else if (pl::IsDateFieldType(f->DataType())) colunas[i]->SetAsDateTime(f->AsDateTime());
        else colunas[i]->SetAsString(f->AsString());
      }
    });
    // Moves on first and then reports: with three rows it answers true, true, false.
    linha->SetOnMoreData([ds](pl::TFilerFile*, pl::TRecord*, bool& mais) {
      if (!ds->Eof()) ds->Next();
      mais = !ds->Eof();
    });
    ds->First();
    ++planilha;
  }
  // Raised before Execute, so no workbook is generated when no tab qualifies.
  if (planilha == 0) throw pl::Exception("Nenhuma aba para exportar.");
  g.Execute();
  // The row callbacks leave the datasets at their end; this puts the open ones back on the first
  // row.
  for (const auto& d : Gerente().Detalhes())
    if (d->DataSet() && d->DataSet()->Active()) d->DataSet()->First();
}

void TnMoxFMConsultaCustoInd::actExportarXLSExecute() {
  const pl::TnConfigSaida& cfg = pl::ConfigSaida();
  const std::filesystem::path pasta(cfg.Pasta.empty() ? "." : cfg.Pasta);
  // The output folder is made when the first file goes into it.
  std::error_code ec;
  std::filesystem::create_directories(pasta, ec);
  const std::string arquivo = (pasta / (ClassName() + ".xlsx")).string();
  ExportarXLS(arquivo);
  // Reached only when the export did not throw, so a failed workbook is not recorded.
  pl::AnotarArquivoGravado(arquivo);
}

// A view name that is not in the map is ignored.
void TnMoxFMConsultaCustoInd::FocoAlterado(const std::string& visao) {
  auto it = FDicGerentes.find(visao);
  if (it != FDicGerentes.end()) AplicarColunas(*it->second);
}

}  // namespace gridpanes

using gridpanes::TnMoxFMConsultaCustoInd;
PL_REGISTER_CLASS(TnMoxFMConsultaCustoInd);
