#include "gridpanes/nMoxFMConsultaCustoInd.h"

#include <any>
#include <cctype>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/SQLDataSet.h"
#include "platform/screens/Painel.h"

namespace gridpanes {

std::string ConvertCaptionEmNome(std::string_view caption) {
  std::string r;
  for (unsigned char c : caption)
    if (std::isalnum(c) || c == '_') r += static_cast<char>(c);
  return r;
}

std::function<pl::Variant(int)>& TnMoxFMConsultaCustoInd::LerNomeFantasia() {
  static std::function<pl::Variant(int)> f = [](int empresa) {
    return pl::nDMSQLDataSet().PegarValorCampo(
        "EMPRESA E join ESTAB F on F.CODIGOEMPRESA = E.CODIGOEMPRESA and F.CODIGOESTAB = 1 ", "F.NOMEFANTASIA",
        "E.CODIGOEMPRESA = " + pl::IntToStr(empresa));
  };
  return f;
}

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
  AddActionPainel("actExportarXLS", [] {});
  DesligarDataSourceNaNuvem();
}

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
  if (inicial <= 0 || final_ <= 0) return;
  for (pl::TDateTime m = pl::StartOfTheMonth(inicial); m <= final_; m = pl::IncMonth(m, 1))
    g.Colunas().SetVisivel("Percentual" + pl::FormatDateTime("mmyyyy", m), true);
}

void TnMoxFMConsultaCustoInd::actConfigurarCxGridExecute() {
  const std::any& obj = Painel().PegarObjeto("LstCds");
  const auto* const* lista = std::any_cast<TnListaCdsEmpresas*>(&obj);
  if (!lista || !*lista) throw pl::Exception("Objeto \"LstCds\" não é a lista de empresas esperada.");
  TnGerenteGrade& g = Gerente();
  for (const auto& d : g.Detalhes()) d->NivelVisivel = false;
  int posicao = 0;
  for (const auto& [empresa, ds] : **lista) {  // ascending company codes
    const std::string caption = CaptionEmpresa(empresa);
    const std::string visao = ConvertCaptionEmNome(caption);
    TnGerenteGrade* m = nullptr;
    for (const auto& d : g.Detalhes())
      if (pl::SameText(d->Nome(), visao)) m = d.get();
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
      g.MoverAba(*m, posicao);
    }
    ++posicao;
  }
  for (auto& [nome, m] : FDicGerentes) {
    m->StoreAsDefaultConfig();
    m->RestoreFormIniFile();
  }
}

void TnMoxFMConsultaCustoInd::FocoAlterado(const std::string& visao) {
  auto it = FDicGerentes.find(visao);
  if (it != FDicGerentes.end()) AplicarColunas(*it->second);
}

}  // namespace gridpanes

using gridpanes::TnMoxFMConsultaCustoInd;
PL_REGISTER_CLASS(TnMoxFMConsultaCustoInd);
