/*
 * Finds the health plan amounts that apply to a person's age. Constructors that receive selections
 * load the age bands with their amounts and, as asked, the birth dates of employees or dependents.
 * LocalizarFaixaPlanoSaude then needs single codes, a plan type and a competence in the fields; it
 * looks up the person, works out an age and leaves the result in four ValorFaixa fields. Each
 * search key follows the ORDER BY of the statement that loaded its set, so the two have to change
 * together. A person or band that is not found leaves the amounts at zero and raises nothing.
 */
#include "wagecore/services/healthplan/nMoxOPlanoSaudeFaixa.h"

#include <cstdint>

#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"

namespace {

// A code property as the key value of a search; false when it is no number.
bool Codigo(const std::string& texto, std::int64_t& codigo) {
  // Takes exactly one number: a blank text or a list such as "10,12" fails.
  return pl::TryStrToInt64(pl::Trim(texto), codigo);
}

}  // namespace

// Loads nothing, so a search ends with zero amounts until the sets have been loaded.
TnMoxOPlanoSaudeFaixa::TnMoxOPlanoSaudeFaixa() = default;

// Loads by company alone. The contract, operator, plan type and competence for a search are not
// set here and have to be filled in before LocalizarFaixaPlanoSaude.
TnMoxOPlanoSaudeFaixa::TnMoxOPlanoSaudeFaixa(TnTipoBuscaPlanoSaudeFaixa tipoBusca,
                                             const std::string& empresas) {
  CodigoEmpresa = pl::Trim(empresas);
  // A blank selection becomes company 0; the constructors below keep the text as given.
  if (CodigoEmpresa.empty()) CodigoEmpresa = "0";
  TipoBuscaFaixaPlanoSaude = tipoBusca;
  CarregarFaixas();
  if (tipoBusca == tnbpsfFuncionario) CarregarFuncionarios();
  if (tipoBusca == tnbpsfDependente) CarregarDependentes();
}

TnMoxOPlanoSaudeFaixa::TnMoxOPlanoSaudeFaixa(TnTipoBuscaPlanoSaudeFaixa, const std::string& empresas,
                                             const std::string& funcionarios, pl::TDateTime compet,
                                             TnOrigemLocalizacaoFaixaPlanoSaude origem) {
  CodigoEmpresa = empresas;
  Compet = compet;
  CodigoFuncContr = funcionarios;
  // The fields come first because the load methods take their filters from them, not from
  // arguments.
  Carregar(origem);
}

TnMoxOPlanoSaudeFaixa::TnMoxOPlanoSaudeFaixa(TnTipoBuscaPlanoSaudeFaixa, const std::string& empresas,
                                             const std::string& operadoras, const std::string& funcionarios,
                                             pl::TDateTime compet,
                                             TnOrigemLocalizacaoFaixaPlanoSaude origem) {
  CodigoEmpresa = empresas;
  Compet = compet;
  CodigoFuncContr = funcionarios;
  // Limits the bands to the chosen operators; while this field is blank, CarregarFaixas adds no
  // operator filter.
  CodigoOutEmp = operadoras;
  Carregar(origem);
}

TnMoxOPlanoSaudeFaixa::~TnMoxOPlanoSaudeFaixa() = default;

// The bands are loaded in every case; origem decides whether employees or dependents join them.
// Any other origin loads no birth dates here.
void TnMoxOPlanoSaudeFaixa::Carregar(TnOrigemLocalizacaoFaixaPlanoSaude origem) {
  CarregarFaixas();
  if (origem == tnoFunc) CarregarFuncionarios();
  if (origem == tnoDepend) CarregarDependentes();
}

// The selections go through the checked interval filter, the competence
// through a date literal: no typed text reaches the statement as it stands.
void TnMoxOPlanoSaudeFaixa::CarregarFaixas() {
  std::string filtro = pl::FilterInterval("EMP.CODIGOEMPRESA", CodigoEmpresa);
  if (!pl::Trim(CodigoOutEmp).empty()) filtro += pl::FilterInterval("EMP.CODIGOOUTEMPEMP", CodigoOutEmp);
  // Keeps the latest history of each plan up to Compet: with January, June and October on file,
  // August reads June alone. The condition is on DET, so it also drops plans without bands, which
  // the LEFT JOINs would otherwise keep.
  if (Compet > 0)
    filtro +=
        " AND DET.COMPET = (SELECT MAX(H.COMPET) FROM OPERTPPLANOSAUDEHIST H"
        " WHERE H.CODIGOEMPRESA = OPER.CODIGOEMPRESA AND H.CODIGOOUTEMPEMP = OPER.CODIGOOUTEMPEMP"
        " AND H.CODIGOTIPOPLANOSAUDE = OPER.CODIGOTIPOPLANOSAUDE AND H.COMPET <= " +
        pl::ValorParaSQL(pl::Variant::FromDate(Compet), pl::kTipoCampoData) + ")";
  // The order is part of the search: the first three columns are its key, and the fourth puts
  // older competences first. A plan without band details gets ages -1 to -1, which no age of zero
  // or more can match.
  FCurFaixaPlanoSaude = pl::ExecutarSQL(
      "SELECT COALESCE(EMP.CODIGOEMPRESA, 0) AS CODIGOEMPRESA, COALESCE(EMP.CODIGOOUTEMPEMP, 0) AS "
      "CODIGOOUTEMPEMP,"
      " COALESCE(OPER.CODIGOTIPOPLANOSAUDE, 0) AS CODIGOTIPOPLANOSAUDE, HIST.COMPET AS COMPET,"
      " COALESCE(DET.IDADEINICIO, -1) AS IDADEINICIO, COALESCE(DET.IDADEFIM, -1) AS IDADEFIM,"
      " COALESCE(DET.VALORTITULAR, 0) AS VALORTITULAR, COALESCE(DET.VALOREMPTITULAR, 0) AS VALOREMPTITULAR,"
      " COALESCE(DET.VALORDEPENDENTE, 0) AS VALORDEPENDENTE,"
      " COALESCE(DET.VALOREMPDEPENDENTE, 0) AS VALOREMPDEPENDENTE,"
      " COALESCE(OPER.TIPOALTERACAOPLANOSAUDE, 0) AS TIPOALTERACAO"
      " FROM EMPOPERADORAPLANOSAUDE EMP"
      " LEFT JOIN OPERADORATIPOPLANOSAUDE OPER ON OPER.CODIGOEMPRESA = EMP.CODIGOEMPRESA"
      " AND OPER.CODIGOOUTEMPEMP = EMP.CODIGOOUTEMPEMP"
      " LEFT JOIN OPERTPPLANOSAUDEHIST HIST ON HIST.CODIGOEMPRESA = OPER.CODIGOEMPRESA"
      " AND HIST.CODIGOOUTEMPEMP = OPER.CODIGOOUTEMPEMP AND HIST.CODIGOTIPOPLANOSAUDE = "
      "OPER.CODIGOTIPOPLANOSAUDE"
      " LEFT JOIN OPERTPPLANOSAUDEDET DET ON DET.CODIGOEMPRESA = HIST.CODIGOEMPRESA"
      " AND DET.CODIGOOUTEMPEMP = HIST.CODIGOOUTEMPEMP AND DET.CODIGOTIPOPLANOSAUDE = "
      "HIST.CODIGOTIPOPLANOSAUDE"
      " AND DET.COMPET = HIST.COMPET"
      " WHERE 1 = 1" +
      filtro + " ORDER BY 1, 2, 3, 4");
  // The map reads the current row of this set, so it follows the cursor and has to be rebuilt with
  // every load.
  FMapPlanoSaudeFaixa = &FCurFaixaPlanoSaude->Map<TMapPlanoSaudeFaixa>();
}

void TnMoxOPlanoSaudeFaixa::CarregarFuncionarios() {
  // The statement starts from FUNCPLANOSAUDE, so a contract without a health plan row is absent
  // and its search ends at zero. Several plan rows repeat the contract with the same dates, which
  // does no harm to the lookup.
  std::string filtro = pl::FilterInterval("FC.CODIGOEMPRESA", CodigoEmpresa);
  if (!pl::Trim(CodigoFuncContr).empty()) filtro += pl::FilterInterval("FC.CODIGOFUNCCONTR", CodigoFuncContr);
  FCurDataNascFuncContr = pl::ExecutarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.CODIGOFUNCPESSOA, FP.DATANASC, FC.DATAADM"
      " FROM FUNCPLANOSAUDE FPS"
      " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FPS.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = "
      "FPS.CODIGOFUNCCONTR"
      " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
      " WHERE 1 = 1" +
      filtro + " ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR");
  FMapDataNascFuncionario = &FCurDataNascFuncContr->Map<TMapDataNascFuncionario>();
}

void TnMoxOPlanoSaudeFaixa::CarregarDependentes() {
  // No health plan row is required here, unlike for employees. DATAADM is the admission date of
  // the employee's contract, since the dependent has none.
  std::string filtro = pl::FilterInterval("DEP.CODIGOEMPRESA", CodigoEmpresa);
  if (!pl::Trim(CodigoFuncContr).empty())
    filtro += pl::FilterInterval("DEP.CODIGOFUNCCONTR", CodigoFuncContr);
  FCurDataNascDependente = pl::ExecutarSQL(
      "SELECT DEP.CODIGOEMPRESA, DEP.CODIGOFUNCCONTR, DEP.CODIGODEPEND, DEP.DATANASC, FC.DATAADM"
      " FROM DEPENDENTE DEP"
      " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = DEP.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = "
      "DEP.CODIGOFUNCCONTR"
      " WHERE 1 = 1" +
      filtro + " ORDER BY DEP.CODIGOEMPRESA, DEP.CODIGOFUNCCONTR, DEP.CODIGODEPEND");
  FMapDataNascDependete = &FCurDataNascDependente->Map<TMapDataNascDependete>();
}

void TnMoxOPlanoSaudeFaixa::LocalizarFaixaPlanoSaude() {
  // Cleared first, so that an early return reports zero and not the previous person's amounts.
  ValorFaixaTitular = 0;
  ValorFaixaEmpTitular = 0;
  ValorFaixaDependente = 0;
  ValorFaixaEmpDependente = 0;
  // 0 is also what the bands statement puts in place of a missing plan type, so it cannot serve as
  // a search key.
  if (CodigoTipoPlanoSaude == 0) return;

  // Birth date of the person; one without a row has no band.
  std::int64_t empresa = 0, contrato = 0, dependente = 0, operadora = 0;
  if (!Codigo(CodigoEmpresa, empresa) || !Codigo(CodigoFuncContr, contrato)) return;
  switch (TipoBuscaFaixaPlanoSaude) {
    case tnbpsfFuncionario:
      // The set is null if employees were not loaded, so TipoBuscaFaixaPlanoSaude has to match
      // what was loaded.
      if (!FCurDataNascFuncContr ||
          !FCurDataNascFuncContr->FindKey(
              {pl::Variant(static_cast<long long>(empresa)), pl::Variant(static_cast<long long>(contrato))}))
        return;
      FDataNascUsuarioPlano = FMapDataNascFuncionario->DataNasc->AsDateTime();
      FDataAdmFuncionario = FMapDataNascFuncionario->DataAdm->AsDateTime();
      break;
    case tnbpsfDependente:
      if (!Codigo(CodigoDependente, dependente) || !FCurDataNascDependente ||
          !FCurDataNascDependente->FindKey({pl::Variant(static_cast<long long>(empresa)),
                                            pl::Variant(static_cast<long long>(contrato)),
                                            pl::Variant(static_cast<long long>(dependente))}))
        return;
      FDataNascUsuarioPlano = FMapDataNascDependete->DataNasc->AsDateTime();
      FDataAdmFuncionario = FMapDataNascDependete->DataAdm->AsDateTime();
      break;
    default:
      return;
  }

  if (!FCurFaixaPlanoSaude || !Codigo(CodigoOutEmp, operadora)) return;
  pl::TnClientDataSet& cur = *FCurFaixaPlanoSaude;
  const TMapPlanoSaudeFaixa& m = *FMapPlanoSaudeFaixa;
  // The key leaves out the competence, so the walk below passes through all loaded histories of
  // the plan.
  if (!cur.FindKey({pl::Variant(static_cast<long long>(empresa)),
                    pl::Variant(static_cast<long long>(operadora)), pl::Variant(CodigoTipoPlanoSaude)}))
    return;
  // Trimmed because the loop compares them as text with the fields; a stray space would end the
  // walk at its first row.
  const std::string empresaTexto = pl::Trim(CodigoEmpresa), operadoraTexto = pl::Trim(CodigoOutEmp);
  for (; !cur.Eof() && m.CodigoEmpresa->AsString() == empresaTexto &&
         m.CodigoOutEmpEmp->AsString() == operadoraTexto &&
         m.CodigoTipoPlanoSaude->AsInteger() == CodigoTipoPlanoSaude;
       cur.Next()) {
    // A plan without history counts as date 0; its band is then -1 to -1.
    const pl::TDateTime competLista = m.Compet->IsNull() ? 0 : m.Compet->AsDateTime();
    int idade = 0;
    // The type chooses the day on which the age is taken. For a birth on 20 March 1990, a band of
    // 1 January 2020 and Compet 1 March 2020, type 0 uses 31 January and gives 29, type 1 uses 31
    // March and gives 30, type 2 uses 1 March and gives 29.
    switch (m.TipoAlteracao->AsInteger()) {
      case 0:
        idade = pl::YearsBetween(FDataNascUsuarioPlano, pl::EndOfTheMonth(competLista));
        break;
      case 1:
        idade = pl::YearsBetween(pl::EndOfTheMonth(Compet), FDataNascUsuarioPlano);
        break;
      case 2:
        idade = pl::YearsBetween(Compet, FDataNascUsuarioPlano);
        break;
      default:
        // Continues the for loop, not the switch: a row of another type is passed over without an
        // age.
        continue;
    }
    // Both ends belong to the band: 24 to 28 takes 24 and 28 but not 29. The walk does not stop at
    // a match, so a later competence overwrites an earlier one and the newest not after Compet
    // wins.
    if (m.IdadeInicio->AsInteger() <= idade && idade <= m.IdadeFim->AsInteger() && competLista <= Compet) {
      ValorFaixaTitular = m.ValorTitular->AsFloat();
      ValorFaixaEmpTitular = m.ValorEmpTitular->AsFloat();
      ValorFaixaDependente = m.ValorDependente->AsFloat();
      ValorFaixaEmpDependente = m.ValorEmpDependente->AsFloat();
    }
  }
}
