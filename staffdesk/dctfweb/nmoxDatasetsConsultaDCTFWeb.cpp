/*
 * Builds the empty in-memory datasets into which the consultation's queries write their lines.
 * Four public functions each pass a table of fields and an index to one shared helper, which
 * recreates the dataset and then sets labels and visibility. The index lists are a contract with
 * the queries: a key search passes its values in exactly that field order. The field names are a
 * contract too, because the queries reach the columns through maps and the grids show them by
 * label.
 */
#include "staffdesk/dctfweb/nmoxDatasetsConsultaDCTFWeb.h"

#include <initializer_list>

namespace {

// Amounts: precision 18, scale 4.
constexpr int kEscala = 4;

// One column of a dataset. For text, tamanho is the length; for amounts it carries the number of
// decimals; the integer and date columns pass 0. A null rotulo keeps the label the field already
// has.
struct TCampo {
  const char* nome;
  pl::TFieldType tipo;
  int tamanho;
  const char* rotulo;
  bool visivel;
};

// Works in two passes because the label and visibility belong to field objects, which are there to
// be set once CreateDataSet has run on the definitions. It may be called again on the same
// dataset, but the rows it held are lost.
void Criar(pl::TnClientDataSet& ds, std::initializer_list<TCampo> campos, const char* indice) {
  ds.Close();
  // Without clearing, a second call would add the same definitions again.
  ds.FieldDefs().Clear();
  for (const TCampo& c : campos) ds.AddField(c.nome, c.tipo, c.tamanho);
  ds.CreateDataSet();
  // Fields are matched by position, so this loop must walk the same list in the same order as the
  // one that added them.
  int i = 0;
  for (const TCampo& c : campos) {
    pl::TField* f = ds.Fields(i++);
    if (c.rotulo) f->DisplayLabel = c.rotulo;
    f->Visible = c.visivel;
  }
  // The queries edit the same line many times while summing; with the log off those edits are not
  // kept as changes.
  ds.SetnLogChanges(false);
  // Sets the sort order and also the fields, in this order, that FindKey compares.
  ds.SetIndexFieldNames(indice);
}

// A decimal type, so amounts are stored with four fixed decimals even though the queries add them
// up as floating-point numbers.
constexpr pl::TFieldType kValor = pl::ftFMTBcd;

}  // namespace

// The transaction is part of the key, so two returns of one company in the same month keep
// separate header rows.
void CriarCdsCabecalho(pl::TnClientDataSet& ds) {
  Criar(ds,
        {{"CodigoEmpresa", pl::ftSmallint, 0, "Empresa", true},
         {"CodigoeSocialTransacao", pl::ftLargeint, 0, nullptr, false},
         {"NomeEstab", pl::ftString, 60, "Estab", true},
         {"Compet", pl::ftDate, 0, nullptr, true},
         {"InscrFederal", pl::ftString, 20, "Inscrição Federal", true},
         {"NumeroRecibo", pl::ftString, 30, "Número do Recibo", true},
         {"IndenfApurDebito", pl::ftString, 40, "Identificador Apur. Débito", true},
         {"ClassTrib", pl::ftString, 20, nullptr, false}},
        "CodigoEmpresa;CodigoeSocialTransacao;Compet");
}

// CodigoGrupo is a number here but text in the two category datasets, so a lookup there must pass
// "1" and not 1. The lotação closes the key: one group can have a row for each lotação of a
// return.
void CriarCdsGrupoContr(pl::TnClientDataSet& ds) {
  Criar(ds,
        {{"CodigoEmpresa", pl::ftSmallint, 0, "Empresa", true},
         {"CodigoeSocialTransacao", pl::ftLargeint, 0, nullptr, false},
         {"Compet", pl::ftDate, 0, nullptr, true},
         {"CodigoGrupo", pl::ftSmallint, 0, "Grupo", true},
         {"CodigoEstab", pl::ftInteger, 0, "Estab", false},
         {"DescrGrupo", pl::ftString, 60, "Descrição", true},
         {"CodigoLotacao", pl::ftInteger, 0, "Lotação", false}},
        "CodigoEmpresa;CodigoeSocialTransacao;Compet;CodigoGrupo;CodigoLotacao");
}

// The amounts stand in pairs, the return's figure and the Tovaris one with a final T, so a line
// can be compared side by side. The six index fields are the key the grouping step searches with
// lotação 0; changing their order means changing that search as well. CategeSocial is text and
// hidden, and DescrCateg is what the user sees.
void CriarCdsCategeSocial(pl::TnClientDataSet& ds) {
  Criar(ds,
        {{"CodigoEmpresa", pl::ftSmallint, 0, nullptr, false},
         {"CodigoeSocialTransacao", pl::ftLargeint, 0, nullptr, false},
         {"Compet", pl::ftDate, 0, nullptr, false},
         {"CodigoEstab", pl::ftInteger, 0, nullptr, false},
         {"CodigoLotacao", pl::ftInteger, 0, nullptr, false},
         {"CodigoReceitaEstab", pl::ftInteger, 0, nullptr, false},
         {"CodigoGrupo", pl::ftString, 20, nullptr, false},
         {"CategeSocial", pl::ftString, 20, "Código ", false},
         {"DescrCateg", pl::ftString, 100, "Descrição", true},
         {"VlrOriginal", kValor, kEscala, "Valor Original", true},
         {"VlrOriginalT", kValor, kEscala, "Valor Original Tovaris", true},
         {"VlrExclusao", kValor, kEscala, "Exclusão", true},
         {"VlrExclusaoT", kValor, kEscala, "Exclusão Tovaris", true},
         {"VlrSuspensao", kValor, kEscala, "Suspensão", true},
         {"VlrSuspensaoT", kValor, kEscala, "Suspensão Tovaris", true},
         {"VlrParcelamento", kValor, kEscala, "Parcelamento", true},
         {"VlrParcelamentoT", kValor, kEscala, "Parcelamento Tovaris", true},
         {"VlrCompesacao", kValor, kEscala, "Compensação", true},
         {"VlrCompesacaoT", kValor, kEscala, "Compensação Tovaris", true},
         {"VlrSalFamilia", kValor, kEscala, "Salário Família", true},
         {"VlrSalFamiliaT", kValor, kEscala, "Salário Família Tovaris", true},
         {"VlrMaternidade", kValor, kEscala, "Salário Maternidade", true},
         {"VlrMaternidadeT", kValor, kEscala, "Salário Maternidade Tovaris", true},
         {"VlrRetencao", kValor, kEscala, "Retenção", true},
         {"VlrRetencaoT", kValor, kEscala, "Retenção Tovaris", true},
         {"VlrPagamento", kValor, kEscala, "Pagamentos", true},
         {"VlrPagamentoT", kValor, kEscala, "Pagamentos Tovaris", true},
         {"VlrSaldoPagar", kValor, kEscala, "Saldo a Pagar", true},
         {"VlrSaldoPagarT", kValor, kEscala, "Saldo a Pagar Tovaris", true},
         {"FPAs", pl::ftInteger, 0, nullptr, false},
         {"Status", pl::ftSmallint, 0, nullptr, true}},
        "CodigoEmpresa;CodigoeSocialTransacao;Compet;CodigoGrupo;CodigoLotacao;CategeSocial");
}

// The transaction is a column but not part of the index, so figures of one worker that come from
// several returns of the month meet on one line. The seven index fields are the key both walks of
// the worker query pass to FindKey. A monthly line could be keyed as company 1, 01/03/2024, "1",
// 108201, "101", contract 25, "Empregado". The lotação is not in the key, as that query writes 0
// there.
void CriarCdsCategeSocialFunc(pl::TnClientDataSet& ds) {
  Criar(ds,
        {{"CodigoEmpresa", pl::ftSmallint, 0, nullptr, false},
         {"CodigoeSocialTransacao", pl::ftLargeint, 0, nullptr, false},
         {"Compet", pl::ftDate, 0, nullptr, false},
         {"CodigoEstab", pl::ftInteger, 0, "Estab", false},
         {"TipoCadastro", pl::ftString, 20, nullptr, true},
         {"CodigoGrupo", pl::ftString, 20, nullptr, false},
         {"CodigoLotacao", pl::ftInteger, 0, nullptr, false},
         {"CodigoReceitaEstab", pl::ftInteger, 0, nullptr, false},
         {"CodigoReceitaContrib", pl::ftInteger, 0, nullptr, false},
         {"CategeSocial", pl::ftString, 20, "Código ", false},
         {"CodigoFuncContr", pl::ftInteger, 0, "Código ", true},
         {"Nome", pl::ftString, 100, nullptr, true},
         {"Base", kValor, kEscala, "Base eSocial", true},
         {"BaseEmpT", kValor, kEscala, "Base Emp. Tovaris", true},
         {"DiferencaBase", kValor, kEscala, "Diferença Base", true},
         {"BaseT", kValor, kEscala, "Base Func. Tovaris", true},
         {"VlrOriginal", kValor, kEscala, "Valor INSS eSocial", true},
         {"VlrOriginalT", kValor, kEscala, "Valor INSS Func. Tovaris", true},
         {"ACRESSAT", kValor, kEscala, "Acréscimo RAT Calc.", true},
         {"ACRESSATCAL", kValor, kEscala, "Acréscimo RAT Atual", true},
         {"ACRESFAP", kValor, kEscala, "Acréscimo FAP Calc.", true},
         {"ACRESFAPCAL", kValor, kEscala, "Acréscimo FAP Atual", true},
         {"INSSParteSAT", kValor, kEscala, "INSS Parte RAT Calc.", true},
         {"INSSParteSATCal", kValor, kEscala, "INSS Parte RAT Atual", true},
         {"INSSPARTEEMP", kValor, kEscala, "INSS Parte Emp. Calc.", true},
         {"INSSPARTEEMPCAL", kValor, kEscala, "INSS Parte Emp. Atual", true},
         {"INSSPARTETERC", kValor, kEscala, "INSS Parte Terc. Calc.", true},
         {"INSSPARTETERCCAL", kValor, kEscala, "INSS Parte Terc. Atual", true},
         {"VlrExclusao", kValor, kEscala, "Exclusão", false},
         {"VlrExclusaoT", kValor, kEscala, "Exclusão Tovaris", false},
         {"VlrSuspensao", kValor, kEscala, "Suspensão", true},
         {"VlrSuspensaoT", kValor, kEscala, "Suspensão Tovaris", true},
         {"VlrParcelamento", kValor, kEscala, "Parcelamento", false},
         {"VlrParcelamentoT", kValor, kEscala, "Parcelamento Tovaris", false},
         {"VlrCompesacao", kValor, kEscala, "Compensação", false},
         {"VlrCompensacaoT", kValor, kEscala, "Compensação Tovaris", false},
         {"VlrSalFamilia", kValor, kEscala, "Salário Família", true},
         {"VlrSalFamiliaT", kValor, kEscala, "Salário Família Tovaris", true},
         {"VlrMaternidade", kValor, kEscala, "Salário Maternidade", true},
         {"VlrMaternidadeT", kValor, kEscala, "Salário Maternidade Tovaris", true},
         {"VlrRetencao", kValor, kEscala, "Retenção", false},
         {"VlrRetencaoT", kValor, kEscala, "Retenção Tovaris", false},
         {"VlrPagamento", kValor, kEscala, "Pagamentos", false},
         {"VlrPagamentoT", kValor, kEscala, "Pagamentos Tovaris", false},
         {"VlrSaldoPagar", kValor, kEscala, "Saldo a Pagar", false},
         {"VlrSaldoPagarT", kValor, kEscala, "Saldo a Pagar Tovaris", false},
         {"Status", pl::ftSmallint, 0, nullptr, true}},
        "CodigoEmpresa;Compet;CodigoGrupo;CodigoReceitaContrib;CategeSocial;CodigofuncContr;TipoCadastro");
}
