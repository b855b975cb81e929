// Folds the category lines of every lotação into one line per company,
// return, competence, group and contribution code.
#include "platform/core/Variant.h"
#include "staffdesk/dctfweb/nmoxOConsultaDCTFWeb.h"

void TnmoxOAgruparCategoriaeSocialDCTFWeb::MapearCampos() { FMap = &FClientDataSet->Map<TMapCategoriaeSocial>(); }

// The copy is taken before the dataset is emptied, since the same dataset is both source and
// target. The clone gets the same index, and its map lets PopularDados read the old lines while
// writing new ones.
void TnmoxOAgruparCategoriaeSocialDCTFWeb::CarregarDados() {
  TnmoxOConsultaDCTFWeb::CarregarDados();
  FCurClone = pl::CopyDataCDS(*FClientDataSet);
  FCurClone->SetIndexFieldNames(FClientDataSet->GetIndexFieldNames());
  FMapClone = &FCurClone->Map<TMapCategoriaeSocial>();
  FClientDataSet->EmptyDataSet();
}

void TnmoxOAgruparCategoriaeSocialDCTFWeb::PopularDados() {
  TnmoxOConsultaDCTFWeb::PopularDados();
  pl::TnClientDataSet& o = *FClientDataSet;
  pl::TnClientDataSet& c = *FCurClone;
  TMapCategoriaeSocial& m = *FMap;
  const TMapCategoriaeSocial& l = *FMapClone;
  // The nine amounts of each side, in the same order in both maps.
  const pl::MapField TMapCategoriaeSocial::*valores[] = {
      &TMapCategoriaeSocial::VlrOriginal,      &TMapCategoriaeSocial::VlrExclusao,
      &TMapCategoriaeSocial::VlrSuspensao,     &TMapCategoriaeSocial::VlrParcelamento,
      &TMapCategoriaeSocial::VlrCompesacao,    &TMapCategoriaeSocial::VlrSalFamilia,
      &TMapCategoriaeSocial::VlrMaternidade,   &TMapCategoriaeSocial::VlrRetencao,
      &TMapCategoriaeSocial::VlrPagamento,     &TMapCategoriaeSocial::VlrOriginalT,
      &TMapCategoriaeSocial::VlrExclusaoT,     &TMapCategoriaeSocial::VlrSuspensaoT,
      &TMapCategoriaeSocial::VlrParcelamentoT, &TMapCategoriaeSocial::VlrCompesacaoT,
      &TMapCategoriaeSocial::VlrSalFamiliaT,   &TMapCategoriaeSocial::VlrMaternidadeT,
      &TMapCategoriaeSocial::VlrRetencaoT,     &TMapCategoriaeSocial::VlrPagamentoT};
  for (c.First(); !c.Eof(); c.Next()) {
    // Values follow the dataset's index order, with 0 in the place of the lotação. Lines of
    // lotação 3 and 7 with originals of 100 and 50 therefore meet on one line with lotação 0 and
    // 150.
    if (o.FindKey({l.CodigoEmpresa->AsVariant(), l.CodigoeSocialTransacao->AsVariant(), l.Compet->AsVariant(),
                   l.CodigoGrupo->AsVariant(), pl::Variant(0), l.CategeSocial->AsVariant()}))
      o.Edit();
    else
      o.Append();
    // Written on an edited line too. The key fields do not change by it, but the establishment's
    // receipt code, the description and the FPAs end up being those of the last line folded in.
    m.CodigoEmpresa->SetValue(l.CodigoEmpresa->AsVariant());
    m.CodigoeSocialTransacao->SetAsLargeInt(l.CodigoeSocialTransacao->AsLargeInt());
    m.Compet->SetValue(l.Compet->AsVariant());
    m.CodigoGrupo->SetValue(l.CodigoGrupo->AsVariant());
    m.CodigoEstab->SetAsInteger(0);
    m.CodigoLotacao->SetAsInteger(0);
    m.CodigoReceitaEstab->SetValue(l.CodigoReceitaEstab->AsVariant());
    m.CategeSocial->SetValue(l.CategeSocial->AsVariant());
    m.DescrCateg->SetValue(l.DescrCateg->AsVariant());
    m.FPAs->SetValue(l.FPAs->AsVariant());
    // Relies on an amount not yet set reading as 0, so a new line needs no separate start.
    for (auto v : valores) (m.*v)->SetAsFloat((m.*v)->AsFloat() + (l.*v)->AsFloat());
    // Must follow the sums: the amounts to pay are not in the list above, so they are not added up
    // from the old lines.
    CalcularSaldosCategoria(m);
    o.Post();
  }
}
