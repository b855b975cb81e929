/*
 * Builds payslips as five in-memory datasets (headers, event lines, totals, and earnings and
 * deductions split apart) and hands them to a report template. Executar refuses to go on while a
 * payroll calculation runs, calls Rodar to fill the datasets and prints only if the recorded
 * results did not change meanwhile. Rodar fixes the order: load parameters and queries, refine
 * each employee's events, lay them out on sheets, then add totals, references, copies and envelope
 * numbers. The graphic class does the paging with a set of line and sheet counters that its
 * methods share, and the envelope-folding class renumbers the finished header rows. FParametros,
 * FConsultas, FCotacao and FFuncionarios live only from the start of Executar until Liberar, so
 * the helpers that read them must run in between.
 */
#include "staffdesk/payslipcost/payslip/nMoxDPHoleriteRel.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/RelatorioPdf.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/payslipcost/payslip/nMoxHoleriteMaps.h"
#include "staffdesk/payslipcost/payslip/nMoxHoleriteRelSQL.h"
#include "staffdesk/payslipcost/payslip/nMoxOControleHolerite.h"
#include "staffdesk/payslipcost/payslip/nMoxOCotacaoMoeda.h"
#include "staffdesk/payslipcost/payslip/nMoxOReplicadorDataset.h"
#include "staffdesk/payslipcost/payslip/nMoxRefinaDadosHolerite.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"

// Used both as the template name given to ExecutarRelatorio and in the message raised when there
// is nothing to print.
const char* const kRelatorioHolerite = "nmoxRRHolerite";

namespace {

using pl::Variant;

// One column of the tables below; Definir turns it into a dataset field.
struct TColuna {
  const char* Nome;
  char Tipo;  // s small, i int, b big, d decimal, D date, t text
};

// Common index of the five print datasets, so these five columns must stay in each table below.
// The zero-net-pay deletion in Rodar passes its key values to FindKey in this same order. Sheet
// and line numbers are not part of it, which lets NovaFolha renumber a line without moving it.
const char* const kIndiceImpressao = "CODIGOPERCALCULO;CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR;CODIGOOUTEMP";

// FRENTEVERSO and the ULTIMOFUNC columns describe neighbouring envelopes, not the employee of the
// row; NumerarEnvelopes fills them once the final set of rows is known.
const TColuna kPrincipal[] = {
    {"CODIGOPERCALCULO", 's'}, {"CODIGOEMPRESA", 's'}, {"CODIGOESTAB", 's'}, {"CODIGOFUNCCONTR", 'i'},
    {"CODIGOOUTEMP", 'i'}, {"NOMEOUTEMP", 't'}, {"NOMEEMPRESA", 't'}, {"NOMEFUNC", 't'}, {"NOMEESTAB", 't'},
    {"CHAPEIRA", 't'}, {"CLASSIFORGAN", 't'}, {"NUMEROCOPIA", 'i'}, {"NUMEROFOLHA", 'i'},
    {"DATAINICIALFOLHA", 'D'}, {"DATAFINALFOLHA", 'D'}, {"DATAADM", 'D'}, {"CODIGOTIPOCONTR", 's'},
    {"MODOPGTO", 's'}, {"DESCRCARGO", 't'}, {"VALORSAL", 'd'}, {"DATADEM", 'D'}, {"LIVROREG", 's'},
    {"HORACENT", 't'}, {"DATAPGTO", 'D'}, {"COMPET", 'D'}, {"INSCRFEDERAL", 't'}, {"TIPOINSCR", 's'},
    {"SIGLAESTADO", 't'}, {"NOMEMUNIC", 't'}, {"UTILRATEIO", 't'}, {"DATANASC", 'D'}, {"CODIGOBANCO", 's'},
    {"NUMEROAGENCIA", 'i'}, {"NUMEROCONTA", 't'}, {"DIGITOCONTA", 't'}, {"TIPOSALARIO", 's'},
    {"DATAINICIAL", 'D'}, {"DATATRANSF", 'D'}, {"DATAINICIAL_1", 'D'}, {"NUMEROINSCRINSS", 't'},
    {"TIPOCONTR", 't'}, {"CBO", 't'}, {"FORMACALCULO", 's'}, {"EMITEENVEL", 't'}, {"CODIGOTIPOCALC", 's'},
    {"FOLHAHORADIA", 's'}, {"GRAUINSTR", 's'}, {"TIPOQUEBRACAIXA", 's'}, {"DATAPGTOFOLHA", 'D'},
    {"NOMEBANCO", 't'}, {"DIGITOAGENCIA", 't'}, {"PISFUNC", 't'}, {"DESCRORGAN", 't'}, {"CPFFUNC", 't'},
    {"FRENTEVERSO", 's'}, {"NOMEULTIMOFUNC", 't'}, {"DESCRTIPOINSCR", 't'}, {"DESCRTIPOCALC", 't'},
    {"CODIGOULTIMOFUNC", 'b'}, {"NOMEEMPULTIMOFUNC", 't'}, {"CNPJEMPULTIMOFUNC", 't'},
    {"CLASSIFORGANULTIMOFUNC", 't'}, {"DESCRORGANULTIMOFUNC", 't'}, {"SERIECTPS", 't'}, {"SIGLAESTADOCTPS", 't'},
    {"DESCRTIPOLOGRAD", 't'}, {"ENDERECOESTAB", 't'}, {"NUMENDERESTAB", 'i'}, {"COMPLENDERESTAB", 't'},
    {"BAIRROENDERESTAB", 't'}, {"CEPENDERESTAB", 't'}, {"NUMEROCTPS", 't'}, {"DEMISSAOSEMDISSIDIO", 'i'},
    {"CODIGOSINDDISSIDIOEMP", 'i'},
};

// Defines cdsProventos and cdsDescontos as well as cdsEvento, because the two-column layout copies
// whole event rows into them. A column added here appears in all three.
const TColuna kEvento[] = {
    {"CODIGOPERCALCULO", 's'}, {"CODIGOEMPRESA", 's'}, {"CODIGOESTAB", 's'}, {"CODIGOFUNCCONTR", 'i'},
    {"CODIGOOUTEMP", 'i'}, {"NOMEOUTEMP", 't'}, {"NOMEEMPRESA", 't'}, {"NOMEFUNC", 't'}, {"NOMEESTAB", 't'},
    {"CHAPEIRA", 't'}, {"CLASSIFORGAN", 't'}, {"NUMEROFOLHA", 'i'}, {"MODOPGTO", 's'}, {"CODIGOEVENTO", 's'},
    {"BASEEVENTO", 'd'}, {"REFEREVENTO", 't'}, {"CODIGOESTRUT", 't'}, {"VALOREVENTO", 'd'},
    {"DESCREVENTO", 't'}, {"CODIGOPROCED", 's'}, {"REFEREVENTO_1", 's'}, {"TIPOEVENTO", 's'},
    {"DATADEM", 'D'}, {"DESCRTIPOCALC", 't'}, {"CODIGOTIPOCALC", 's'}, {"DATAINICIALFOLHA", 'D'},
    {"DATAFINALFOLHA", 'D'}, {"ValorProvento", 'd'}, {"ValorDesconto", 'd'}, {"NUMEROLINHA", 'i'},
    {"CODIGOPROFTIPOAULA", 'i'}, {"NumeroLinhaProvento", 'i'}, {"NumeroLinhaDesconto", 'i'},
    {"TIPOINTEGRACAO", 'i'}, {"CODIGOSINDDISSIDIOEMP", 'i'}, {"COMPET", 'D'},
};

// TOTALLIQUIDO and the calculation bases are text, ready to print, while the two sums are
// decimals. Rodar therefore has to parse TOTALLIQUIDO back to a number for its zero test.
const TColuna kTotais[] = {
    {"CODIGOPERCALCULO", 's'}, {"CODIGOEMPRESA", 's'}, {"CODIGOESTAB", 's'}, {"CODIGOFUNCCONTR", 'i'},
    {"CODIGOOUTEMP", 'i'}, {"NOMEOUTEMP", 't'}, {"NUMEROFOLHA", 'i'}, {"NOMEEMPRESA", 't'}, {"NOMEESTAB", 't'},
    {"NOMEFUNC", 't'}, {"CHAPEIRA", 't'}, {"CLASSIFORGAN", 't'}, {"TOTALPROVENTOS", 'd'},
    {"TOTALDESCONTOS", 'd'}, {"DEP", 't'}, {"MENSAGEM", 't'}, {"SALARIOBASE", 't'}, {"SALCONTINSS", 't'},
    {"BASECALCULOFGTS", 't'}, {"FGTSMES", 't'}, {"BASECALCULOIRRF", 't'}, {"FAIXA", 't'}, {"TOTALLIQUIDO", 't'},
};

// Replaces whatever fields the dataset had. Decimals get two places, and a letter without its own
// case becomes text, which is how 't' is handled.
void Definir(pl::TnClientDataSet& ds, std::span<const TColuna> colunas) {
  pl::TFieldDefs& defs = ds.FieldDefs();
  defs.Clear();
  for (const TColuna& c : colunas) {
    switch (c.Tipo) {
      case 's': defs.Add(c.Nome, pl::ftSmallint); break;
      case 'i': defs.Add(c.Nome, pl::ftInteger); break;
      case 'b': defs.Add(c.Nome, pl::ftLargeint); break;
      case 'd': defs.Add(c.Nome, pl::ftFMTBcd, 2); break;
      case 'D': defs.Add(c.Nome, pl::ftDate); break;
      default: defs.Add(c.Nome, pl::ftString); break;
    }
  }
}

// The fields must already be defined, since CreateDataSet builds the dataset from them. With the
// change log off, the many edits made while paging are not kept as pending changes; these rows are
// only printed.
void Abrir(pl::TnClientDataSet& ds) {
  ds.CreateDataSet();
  ds.SetnLogChanges(false);
  ds.SetIndexFieldNames(kIndiceImpressao);
}

// Single test for the side a line belongs to. The line counters, the ValorProvento and
// ValorDesconto columns and the two-column split all go through it, so a line is counted in the
// same column where it prints.
bool Provento(int tipo) { return EventoProvento(tipo); }

// Appends to the key the column list chosen by the event order: 0, 1 or 2. Another value gives an
// empty string, which Indexar takes as "leave the index alone".
std::string IndiceOrdenado(int ordem, const char* k, const char* colunas0, const char* colunas1,
                           const char* colunas2) {
  switch (ordem) {
    case 0: return std::string(k) + colunas0;
    case 1: return std::string(k) + colunas1;
    case 2: return std::string(k) + colunas2;
    default: return {};
  }
}

}  // namespace

// --- base ----------------------------------------------------------------------------------

TnMoxDPHoleriteRelBase::TnMoxDPHoleriteRelBase() = default;
TnMoxDPHoleriteRelBase::~TnMoxDPHoleriteRelBase() = default;

void TnMoxDPHoleriteRelBase::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                              const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.SetCaption("Relatório envelope de pagamento");
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnMoxDPHoleriteRelBase::FormParams() const { return ItensPainelEnvelopePgto(); }

// Prepares the datasets for a run, whether it is the first or a later one. The field count of
// cdsPrincipal stands for all five, as they are defined together.
void TnMoxDPHoleriteRelBase::CriarDataSetsImpressao() {
  if (cdsPrincipal.FieldDefs().Count() == 0) {
    Definir(cdsPrincipal, kPrincipal);
    Definir(cdsEvento, kEvento);
    Definir(cdsTotais, kTotais);
    // Lets the derived class add its own totals columns. It has to happen before Abrir, because
    // the dataset is created from the definitions present at that moment.
    ColunasTotais(cdsTotais);
    Definir(cdsProventos, kEvento);
    Definir(cdsDescontos, kEvento);
  }
  // A later run empties the datasets and keeps their fields (and the maps
  // bound to them).
  for (pl::TnClientDataSet* ds : {&cdsPrincipal, &cdsEvento, &cdsTotais, &cdsProventos, &cdsDescontos}) {
    if (!ds->Active()) {
      Abrir(*ds);
      continue;
    }
    // A range left from an earlier run would hide rows of the new one, so it is cancelled before
    // the dataset is emptied.
    ds->CancelRange();
    ds->EmptyDataSet();
    // Rodar lengthens the index of cdsEvento with sheet and line numbers. Resetting it here keeps
    // a second run from appending them twice and from paging under the longer index.
    ds->SetIndexFieldNames(kIndiceImpressao);
  }
}

void TnMoxDPHoleriteRelBase::EsvaziarDataSetsImpressao() {
  for (pl::TnClientDataSet* ds : {&cdsPrincipal, &cdsEvento, &cdsTotais, &cdsProventos, &cdsDescontos}) {
    ds->CancelRange();
    ds->EmptyDataSet();
  }
}

// Drops what was loaded for one run. The print datasets are left filled, because Executar still
// prints them after this call.
void TnMoxDPHoleriteRelBase::Liberar() {
  FFuncionarios.clear();
  FConsultas.reset();
  FCotacao.reset();
  FParametros.reset();
}

// A company or period that does not exist would print nothing and say
// nothing: both are refused first.
void TnMoxDPHoleriteRelBase::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  const std::string empresa = pl::Trim(Param("pEmpresaAtiva"));
  const std::string periodo = pl::Trim(Param("pCodigoPerCalculo"));
  // Blank or non-numeric text becomes 0, and the tests below refuse 0 before running their query,
  // so the message shows the text as the user typed it.
  const int e = pl::StrToIntDef(empresa, 0);
  const int p = pl::StrToIntDef(periodo, 0);
  if (e <= 0 || pl::ExecutarSQL("SELECT 1 FROM EMPRESA WHERE CODIGOEMPRESA = :E", pl::Variant(e))->IsEmpty())
    throw pl::EnParam(Item("pEmpresaAtiva"), "Empresa \"" + empresa + "\" não cadastrada.");
  // The period is looked up within the company, so the company has to be validated first: period 5
  // of company 1 does not make period 5 valid for company 2.
  if (p <= 0 || pl::ExecutarSQL("SELECT 1 FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                                pl::VarArrayOf({e, p}))
                    ->IsEmpty())
    throw pl::EnParam(Item("pCodigoPerCalculo"),
                      "Período de cálculo \"" + periodo + "\" não cadastrado na empresa " + std::to_string(e) + ".");
}

// The companies whose payslips the items may print: the period's company and
// those of `pCodigoEmpresa` (every company with the period when blank).
std::vector<int> TnMoxDPHoleriteRelBase::EmpresasDosHolerites() {
  const std::string filtro = pl::Trim(Param("pCodigoEmpresa"));
  auto ds =
      pl::ExecutarSQL("SELECT DISTINCT CODIGOEMPRESA FROM PERIODOCALCULO WHERE CODIGOPERCALCULO = :P" +
                          (filtro.empty() ? std::string() : pl::FilterInterval("CODIGOEMPRESA", filtro)),
                      pl::Variant(pl::StrToIntDef(pl::Trim(Param("pCodigoPerCalculo")), 0)));
  // The active company goes in even when the filter leaves it out or the query finds nothing. It
  // can then appear twice: active company 1 with rows 1 and 2 gives {1, 1, 2}.
  std::vector<int> r{pl::StrToIntDef(pl::Trim(Param("pEmpresaAtiva")), 0)};
  for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->Fields(0)->AsInteger());
  return r;
}

void TnMoxDPHoleriteRelBase::Executar() {
  TnDMDovodOroza::Executar();
  // The payslips print the recorded payroll of no running calculation: one
  // running is named, and one that recorded results while they were read
  // makes them be printed again.
  const char* const kNenhumImpresso = "Nenhum holerite foi impresso: imprima-os quando o cálculo terminar.";
  // Worked out once and reused after the reading, so both checks look at the same companies.
  const std::vector<int> empresas = EmpresasDosHolerites();
  RecusarSeEmCalculo(empresas, kNenhumImpresso);
  // Snapshot taken before the first payroll row is read. Compared again after Rodar, it reveals a
  // calculation that started and finished in between, which the running-calculation check alone
  // would miss.
  const std::string resultados = EstadoDosResultados(empresas);
  pl::TnClientDataSet* const impressao[] = {&cdsPrincipal, &cdsEvento, &cdsTotais, &cdsProventos, &cdsDescontos};
  // Every way out below must enable the controls again, which is why each handler repeats that
  // loop before it rethrows.
  for (pl::TnClientDataSet* ds : impressao) ds->DisableControls();
  try {
    FParametros = std::make_unique<TnMoxOParamEnvelopePgto>();
    FCotacao = std::make_unique<TnMoxOCotacaoMoeda>();
    FConsultas = std::make_unique<TnMoxOConsultasHolerite>();
    Rodar();
    // The omitted contracts are listed before the empty-report error is raised, so the user learns
    // the reasons even when no payslip comes out.
    if (!NomearOmitidos())
      throw pl::EnRelatorioVazio("Relatório " + std::string(kRelatorioHolerite) +
                                 ": nenhum holerite a imprimir para os parâmetros informados.");
  } catch (const pl::EAbort&) {
    // Stopped (Ctrl+C, SIGTERM): nothing printed, and said as a stop.
    for (pl::TnClientDataSet* ds : impressao) ds->EnableControls();
    Liberar();
    throw;
  } catch (const pl::EnRelatorioVazio&) {
    // Rethrown unchanged. This handler and the one for EAbort must stay ahead of the general one,
    // which would turn them into a plain process error and lose their type.
    for (pl::TnClientDataSet* ds : impressao) ds->EnableControls();
    Liberar();
    throw;
  } catch (const std::exception& e) {
    for (pl::TnClientDataSet* ds : impressao) ds->EnableControls();
    Liberar();
    // Keeps the part after the last "::", so a class name such as "a::b::TnX" is shown as "TnX".
    std::string classe = ClassName();
    if (const auto p = classe.rfind("::"); p != std::string::npos) classe = classe.substr(p + 2);
    throw pl::Exception("Ocorreu o seguinte erro ao executar o Processo " + classe + "\r\n" + e.what());
  }
  for (pl::TnClientDataSet* ds : impressao) ds->EnableControls();
  Liberar();
  // Outside the try block, so that this refusal reaches the user with its own text and not wrapped
  // as a process error.
  RecusarSeEmCalculo(empresas, kNenhumImpresso);
  if (EstadoDosResultados(empresas) != resultados)
    throw pl::Exception(
        "Os resultados do cálculo mudaram durante a leitura dos holerites (um cálculo gravou novos "
        "resultados): nenhum holerite foi impresso. Imprima-os de novo.");
  // The report template prints the five datasets; the layout items travel
  // with the panel's values.
  ExecutarRelatorio(kRelatorioHolerite, {{"cdsPrincipal", &cdsPrincipal},
                                         {"cdsEvento", &cdsEvento},
                                         {"cdsTotais", &cdsTotais},
                                         {"cdsProventos", &cdsProventos},
                                         {"cdsDescontos", &cdsDescontos}});
}

// Compares the contracts that ended up in cdsPrincipal with the contracts the selection covers,
// and warns about each missing one with a single reason. Returns whether anything is left to
// print. It must run after Rodar has deleted the zero-net-pay headers, so that those contracts
// count as omitted, and before Liberar, since it reads FParametros.
bool TnMoxDPHoleriteRelBase::NomearOmitidos() {
  using TChave = std::tuple<int, int, int>;
  // The key has no establishment or sheet: a contract printed at least once counts as printed, and
  // its copies and extra sheets collapse into one entry.
  std::set<TChave> impressos;
  {
    const pl::TField* per = cdsPrincipal.FieldByName("CODIGOPERCALCULO");
    const pl::TField* emp = cdsPrincipal.FieldByName("CODIGOEMPRESA");
    const pl::TField* ctr = cdsPrincipal.FieldByName("CODIGOFUNCCONTR");
    for (cdsPrincipal.First(); !cdsPrincipal.Eof(); cdsPrincipal.Next())
      impressos.emplace(per->AsInteger(), emp->AsInteger(), ctr->AsInteger());
    cdsPrincipal.First();
  }
  std::unique_ptr<pl::TnClientDataSet> todos;
  {
    pl::TTransacaoRO t;
    todos = pl::ExecutarSQL(TnMoxHoleriteRelSQL::FuncionariosComCadastro(*FParametros));
    t.Commit();
  }
  pl::TnAviso avisos(GetMsgTreeLista());
  bool titulo = false;
  std::set<TChave> nomeados;
  const auto campo = [&](const char* nome) { return todos->FieldByName(nome); };
  for (todos->First(); !todos->Eof(); todos->Next()) {
    const TChave k{campo("CODIGOPERCALCULO")->AsInteger(), campo("CODIGOEMPRESA")->AsInteger(),
                   campo("CODIGOFUNCCONTR")->AsInteger()};
    // The second test records the contract as it checks it, so a contract that comes back on
    // several rows is named once.
    if (impressos.count(k) || !nomeados.insert(k).second) continue;
    const auto nulo = [&](const char* nome) { return campo(nome)->IsNull(); };
    const std::string estab = campo("CODIGOESTAB")->AsString();
    std::string motivo;
    // The first missing item wins, so the order matters: a contract with neither job nor salary is
    // reported for the job alone. The last two branches are reached when the whole registration is
    // present, and tell zero net pay apart from having nothing to print.
    if (nulo("CARGOCONTRATO"))
      motivo = "não tem cargo (FUNCCARGO) na data do cálculo";
    else if (nulo("CARGOCADASTRADO"))
      motivo = "o cargo " + campo("CARGOCONTRATO")->AsString() + " não está cadastrado (CARGO)";
    else if (nulo("SALARIO"))
      motivo = "não tem o salário (FUNCSALARIO) da data do cálculo";
    else if (nulo("CODIGOESTAB"))
      motivo = "não tem o local (FUNCLOCAL) da data do cálculo";
    else if (nulo("UNIDADE"))
      motivo = "a unidade \"" + campo("CLASSIFORGAN")->AsString() + "\" do estabelecimento " + estab +
               " não está no organograma (ORGANOGRAMA)";
    else if (nulo("SIGLAESTADO") || nulo("CODIGOMUNIC") || nulo("MUNICIPIO"))
      motivo = "o estabelecimento " + estab +
               " não tem o estado e o município do endereço (ESTAB.SIGLAESTADO e CODIGOMUNIC, um município de "
               "MUNICIPIO)";
    else if (!FParametros->ListarLiquidoZerado())
      motivo = "o líquido é zero (pListarLiquido=1 imprime o holerite de líquido zero)";
    else
      motivo = "nada a imprimir no período";
    // The title is added with the first omitted contract, so a run without omissions shows no
    // empty list.
    if (!titulo) {
      avisos.AddTituloMensagem("Contratos sem holerite", pl::ntMsgAviso);
      titulo = true;
    }
    avisos.AddAviso("Empresa " + std::to_string(std::get<1>(k)) + ", contrato " + std::to_string(std::get<2>(k)) +
                        " (" + pl::Trim(campo("NOMEFUNC")->AsString()) + "): " + motivo + ".");
  }
  if (titulo) avisos.Listar();
  return !impressos.empty();
}

// Sets the sort order of the query datasets before the refiners use them. The four fields in k
// must lead the event indexes, because RefinarHolerites calls FindKey with exactly those four
// values; the columns after them decide the order of the lines within a payslip.
void TnMoxDPHoleriteRelBase::Indexar() {
  TnMoxOConsultasHolerite& c = *FConsultas;
  const TnMoxOParamEnvelopePgto& p = *FParametros;
  const int ordem = p.OrdenarEvento();
  const char* const k = "CODIGOPERCALCULO;CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR";
  auto indexar = [](pl::TnClientDataSet& ds, const std::string& indice) {
    // Skips an empty index, which comes from an unknown event order, and one already in force,
    // which would be sorted again for nothing.
    if (!indice.empty() && ds.GetIndexFieldNames() != indice) ds.SetIndexFieldNames(indice);
  };
  // Detailing by event puts the event ahead of the class type, so one event's class types stay
  // together. The other branch groups by class type first and lists the events inside it.
  if (p.Professor() == TnPorEvento)
    indexar(*c.cdsEventoCalculoProf,
            IndiceOrdenado(ordem, k, ";RATEIOTIPOAULA;CODIGOEVENTO;CODIGOPROFTIPOAULA",
                           ";RATEIOTIPOAULA;DESCREVENTO;CODIGOEVENTO;CODIGOPROFTIPOAULA",
                           ";RATEIOTIPOAULA;TIPOEVENTO;CODIGOEVENTO;CODIGOPROFTIPOAULA"));
  else
    indexar(*c.cdsEventoCalculoProf,
            IndiceOrdenado(ordem, k, ";RATEIOTIPOAULA;CODIGOPROFTIPOAULA;CODIGOEVENTO",
                           ";RATEIOTIPOAULA;CODIGOPROFTIPOAULA;DESCREVENTO;CODIGOEVENTO",
                           ";RATEIOTIPOAULA;CODIGOPROFTIPOAULA;TIPOEVENTO;CODIGOEVENTO"));
  // With order by name the code follows the name, so two service takers with the same name do not
  // get their lines mixed.
  if (p.OrdenarTomador() == TnPorNome)
    indexar(*c.cdsEventoCalculoRateio,
            IndiceOrdenado(ordem, k, ";NOMEOUTEMP;CODIGOOUTEMP;RATEIOTIPOAULA;CODIGOPROFTIPOAULA;CODIGOEVENTO",
                           ";NOMEOUTEMP;CODIGOOUTEMP;RATEIOTIPOAULA;CODIGOPROFTIPOAULA;DESCREVENTO;CODIGOEVENTO",
                           ";NOMEOUTEMP;CODIGOOUTEMP;RATEIOTIPOAULA;CODIGOPROFTIPOAULA;TIPOEVENTO;CODIGOEVENTO"));
  else
    indexar(*c.cdsEventoCalculoRateio,
            IndiceOrdenado(ordem, k, ";CODIGOOUTEMP;RATEIOTIPOAULA;CODIGOPROFTIPOAULA;CODIGOEVENTO",
                           ";CODIGOOUTEMP;RATEIOTIPOAULA;CODIGOPROFTIPOAULA;DESCREVENTO;CODIGOEVENTO",
                           ";CODIGOOUTEMP;RATEIOTIPOAULA;CODIGOPROFTIPOAULA;TIPOEVENTO;CODIGOEVENTO"));
  indexar(*c.cdsEvento, IndiceOrdenado(ordem, k, ";CODIGOOUTEMP;CODIGOEVENTO", ";CODIGOOUTEMP;DESCREVENTO;CODIGOEVENTO",
                                       ";CODIGOOUTEMP;TIPOEVENTO;CODIGOEVENTO"));
  indexar(*c.cdsEventosTotalizadores, kIndiceImpressao);
  indexar(*c.cdsTotalizadoresCalculoRateio,
          "CODIGOPERCALCULO;CODIGOEMPRESA;CODIGOESTAB;CODIGOFUNCCONTR;CODIGOOUTEMP;CODIGOEVENTO");
  indexar(*c.cdsPensaoJudicial, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT;DATAINICIALFERIAS");
  indexar(*c.cdsReciboFeriasDiasDesconsiderar, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIALFERIAS");
  indexar(*c.cdsFuncContratoProf, "CODIGOPERCALCULO;CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOPROFTIPOAULA");
  indexar(*c.cdsMemoriaCalculo, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOEVENTO");
  indexar(*c.cdsEventosDissidio, "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPET;CODIGOEVENTO");
}

// Fills the print datasets from start to finish. The steps depend on one another: sheets must
// exist before totals, zero-net-pay headers go before the copies are made, and references and line
// adjustments are finished before the lines are split into two columns.
void TnMoxDPHoleriteRelBase::Rodar() {
  TnMoxOParamEnvelopePgto& p = *FParametros;
  p.CarregarParametros(*npqDovodOroza);
  CriarDataSetsImpressao();
  TnMoxOConsultasHolerite& c = *FConsultas;
  c.Carregar(p);
  // The quotation of the first employee row's dates.
  pl::TnClientDataSet& principal = *c.cdsPrincipal;
  principal.First();
  // When the query returns no employee, the dates stay unset and the quotation is loaded with just
  // the currency and conversion day.
  if (!principal.Eof()) {
    FCotacao->SetDataInicialFolha(principal.FieldByName("DATAINICIALFOLHA")->AsDateTime());
    FCotacao->SetDataFinalFolha(principal.FieldByName("DATAFINALFOLHA")->AsDateTime());
    FCotacao->SetDataPgto(principal.FieldByName("DATAPGTO")->AsDateTime());
  }
  FCotacao->SetCodigoMoeda(p.Moeda());
  FCotacao->SetDiaConversao(p.DiaConversao());
  FCotacao->CarregarCotacao();
  const double cotacao = FCotacao->ValorCotacao();
  c.CriarFuncionarios(FFuncionarios);
  // Must come before RefinarHolerites, whose key searches rely on these indexes.
  Indexar();
  RefinarHolerites();

  const pl::TField* valor = cdsEvento.FieldByName("VALOREVENTO");
  if (cotacao != 1)
    for (cdsEvento.First(); !cdsEvento.Eof(); cdsEvento.Next())
      if (valor->AsFloat() != 0) {
        // Converts the line by dividing: 500.00 at a quotation of 5 becomes 100.00. A quotation of
        // 1 skips the whole pass. VALOREVENTO is not in the index, so posting leaves the row in
        // place and the loop neither skips nor repeats it.
        cdsEvento.Edit();
        cdsEvento.FieldByName("VALOREVENTO")->SetAsFloat(pl::Dividir(valor->AsFloat(), cotacao));
        cdsEvento.Post();
      }

  // Sides of the lines, in sheet and line order.
  cdsEvento.First();
  // Possible only now that paging has given the lines their final numbers. The number columns come
  // last, so lines are still grouped by employee and service taker.
  cdsEvento.SetIndexFieldNames(cdsEvento.GetIndexFieldNames() + ";NUMEROFOLHA;NUMEROLINHA");
  {
    pl::TField* tipo = cdsEvento.FieldByName("TIPOEVENTO");
    pl::TField* prov = cdsEvento.FieldByName("ValorProvento");
    pl::TField* desc = cdsEvento.FieldByName("ValorDesconto");
    for (cdsEvento.First(); !cdsEvento.Eof(); cdsEvento.Next()) {
      // Copies the value into one of the two columns according to the event type. It follows the
      // currency conversion, so both columns hold converted amounts.
      cdsEvento.Edit();
      (Provento(tipo->AsInteger()) ? prov : desc)->SetValue(valor->AsVariant());
      cdsEvento.Post();
    }
  }

  {
    TnMoxOControleTotalizadoresHolerite t;
    t.SetcdsCabecalhoFuncionario(&cdsPrincipal);
    t.SetcdsItensEventos(&cdsEvento);
    t.SetFuncionarios(&FFuncionarios);
    t.SetcdsTotalizadores(&cdsTotais);
    t.SetcdsEventosTotalizadoresCalculoEvento(c.cdsEventosTotalizadores.get());
    t.SetcdsEventosTotalizadoresCalculoRateio(c.cdsTotalizadoresCalculoRateio.get());
    t.SetValorCotacao(cotacao);
    t.SetParametros(&p);
    // Runs after the conversion and paging, so it receives lines that already have converted
    // values and sheet numbers, together with the quotation itself.
    t.CarregarTotalizadores();
  }

  // Removes the headers of payslips whose net pay is zero. Rows marked "Continua..." are passed
  // over, as their amount does not decide whether the payslip is dropped.
  if (!p.ListarLiquidoZerado()) {
    const pl::TField* liquido = cdsTotais.FieldByName("TOTALLIQUIDO");
    const pl::TField* mensagem = cdsTotais.FieldByName("MENSAGEM");
    for (cdsTotais.First(); !cdsTotais.Eof(); cdsTotais.Next()) {
      if (pl::StrToFloatDef(pl::Trim(liquido->AsString()), 0) != 0 || mensagem->AsString() == "Continua...")
        continue;
      // The key stops at the service taker and leaves out the sheet, so the loop below deletes
      // every sheet: a three-sheet payslip takes three passes until FindKey finds nothing. Only
      // headers are deleted; the line and totals rows stay.
      std::vector<Variant> chave;
      for (const char* k : {"CODIGOPERCALCULO", "CODIGOEMPRESA", "CODIGOESTAB", "CODIGOFUNCCONTR", "CODIGOOUTEMP"})
        chave.push_back(cdsTotais.FieldByName(k)->AsVariant());
      while (cdsPrincipal.FindKey(chave)) cdsPrincipal.Delete();
    }
  }

  {
    TnMoxOControleReferenciasHolerite r;
    r.SetcdsCabecalhoFuncionario(&cdsPrincipal);
    r.SetcdsItensEventos(&cdsEvento);
    r.SetFuncionarios(&FFuncionarios);
    r.SetcdsFuncContratoProf(c.cdsFuncContratoProf.get());
    r.ExibirReferencia(static_cast<unsigned char>(p.Inteiro("pHoraDia")));
    r.ExibirRefProfessor(static_cast<unsigned char>(p.Inteiro("pDemonstrarRefProfessor")));
    r.SetDetalharProfessor(p.Professor());
    r.SetParamCodigoGrupoProc(Param("pCodigoGrupoProc"));
    r.SetParamCodigoEmpresa(Param("pCodigoEmpresa"));
    r.SetParamCodigoFuncContr(Param("pCodigoFuncContr"));
    r.AjustarDescricaoReferencias();
  }

  // Comes after the references because it may blank event codes, which are thus still present
  // while the references are worked out.
  AjustarLinhas();

  if (p.ModeloLayout() == TnMDHolerite2Colunas) {
    TnMoxOReplicadorDataset prov, desc;
    prov.SetSource(&cdsEvento);
    prov.SetTarget(&cdsProventos);
    desc.SetSource(&cdsEvento);
    desc.SetTarget(&cdsDescontos);
    const pl::TField* tipo = cdsEvento.FieldByName("TIPOEVENTO");
    // Splits the finished lines, so the two columns receive converted values, adjusted references
    // and blanked codes.
    for (cdsEvento.First(); !cdsEvento.Eof(); cdsEvento.Next())
      (Provento(tipo->AsInteger()) ? prov : desc).CopiarRegistro();
  }

  if (p.QuantCopia() >= 2) {
    // The rows are read from a snapshot because the loop appends to cdsPrincipal itself. With 10
    // headers and 3 copies, n = 2 and n = 3 add 10 rows each, giving 30.
    const auto copia = pl::CopyDataCDS(cdsPrincipal);
    TnMoxOReplicadorDataset r;
    r.SetSource(copia.get());
    r.SetTarget(&cdsPrincipal);
    pl::TField* numero = cdsPrincipal.FieldByName("NUMEROCOPIA");
    for (int n = 2; n <= p.QuantCopia(); ++n)
      for (copia->First(); !copia->Eof(); copia->Next()) {
        r.CopiarRegistro();
        cdsPrincipal.Edit();
        numero->SetAsInteger(n);
        cdsPrincipal.Post();
      }
  }
  // Needs the final header rows, as pairing and the employee named on each envelope depend on
  // which rows follow each other. The cursors are then rewound for the report.
  NumerarEnvelopes();
  cdsPrincipal.First();
  cdsEvento.First();
  cdsTotais.First();
}

// --- graphic payslip -------------------------------------------------------------------

TnMoxDPHoleriteRelGrafico::TnMoxDPHoleriteRelGrafico() = default;
TnMoxDPHoleriteRelGrafico::~TnMoxDPHoleriteRelGrafico() = default;

void TnMoxDPHoleriteRelGrafico::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgExibir(true);
  TnMoxDPHoleriteRelBase::DepoisConfigurar(form);
}

// Called from CriarDataSetsImpressao while the dataset is still only defined.
void TnMoxDPHoleriteRelGrafico::ColunasTotais(pl::TnClientDataSet& ds) { ds.FieldDefs().Add("LABELBASEIRRF", pl::ftString); }

// Lines a sheet holds in each layout. For the two-column layout the 13 applies to each column, so
// a sheet can carry 13 earnings beside 13 deductions.
int TnMoxDPHoleriteRelGrafico::LinhasPorFolha() const {
  switch (FParametros->ModeloLayout()) {
    case TnMDPadrao: return 15;
    case TnMDEnvelopadora:
    case TnMDEnvelopadoraFrenteVerso: return 25;
    case TnMDHolerite2Colunas: return 13;
    default: return 14;
  }
}

// True when the split by service taker is asked for and there are apportioned events to split.
// Reads FConsultas, so the queries must be loaded.
bool TnMoxDPHoleriteRelGrafico::QuebraTomador() const {
  return FParametros->QuebraRateio() && !FConsultas->cdsEventoCalculoRateio->IsEmpty();
}

// When teachers are detailed by event, clears the event code on lines that belong to a class type
// and leaves the other lines as they are. The code is not in the index of cdsEvento, so clearing
// it does not reorder the lines.
void TnMoxDPHoleriteRelGrafico::AjustarLinhas() {
  if (FParametros->Professor() != TnPorEvento) return;
  pl::TField* tipoAula = cdsEvento.FieldByName("CODIGOPROFTIPOAULA");
  pl::TField* codigo = cdsEvento.FieldByName("CODIGOEVENTO");
  for (cdsEvento.First(); !cdsEvento.Eof(); cdsEvento.Next())
    if (tipoAula->AsInteger() >= 1) {
      cdsEvento.Edit();
      codigo->Clear();
      cdsEvento.Post();
    }
}

// Works in two passes. The first lets a refiner fill each employee's lists of events and service
// takers; the second writes those lists out as header and line rows, sheet by sheet. No sheet is
// written until every employee has been refined.
void TnMoxDPHoleriteRelGrafico::RefinarHolerites() {
  const TnMoxOParamEnvelopePgto& p = *FParametros;
  TnMoxOConsultasHolerite& c = *FConsultas;
  FDuasColunas = p.ModeloLayout() == TnMDHolerite2Colunas;
  const bool professor = p.Professor() != TnNaoDetalhar;
  const bool quebra = QuebraTomador();
  if (!pl::EhCloud()) {
    pl::TnAviso avisos(GetMsgTreeLista());
    if ((professor || quebra) && (p.PensaoJudicial() || p.Inteiro("pPlanoSaude") != 1))
      avisos.AddInconsistencia(
          "Quebra por obra/tomador/Tipo Aula, eventos de Plano de Saúde e Pensão Judicial não serão detalhados por "
          "operadora nem por benefíciarios");
    if (professor && FDuasColunas)
      avisos.AddInconsistencia(
          "Para o modelo selecionado \"Gráfico 2 Colunas\" não é realizado o detalhamento de Eventos de Professores.");
    if (!avisos.IsEmpty()) avisos.Listar();
  }
  FRefinadorRateio = std::make_unique<TnMoxRefinaDadosHoleriteRateio>();
  FRefinadorProfessor = std::make_unique<TnMoxRefinaDadosHoleriteProfessor>();
  FRefinadorSemQuebras = std::make_unique<TnMoxRefinaDadosHoleriteSemQuebras>();
  // Releases the refiners and clears the pointers on every exit, exceptions included. FFuncAtual,
  // FTomatorAtual and FEventoAtual point into FFuncionarios, which Liberar empties later, so they
  // must not outlive this method.
  struct TLiberar {
    TnMoxDPHoleriteRelGrafico& g;
    ~TLiberar() {
      g.FRefinadorRateio.reset();
      g.FRefinadorProfessor.reset();
      g.FRefinadorSemQuebras.reset();
      g.FReplicador.reset();
      g.FFuncAtual = nullptr;
      g.FTomatorAtual = nullptr;
      g.FEventoAtual = nullptr;
    }
  } liberar{*this};
  for (auto* r : {FRefinadorRateio.get(), FRefinadorProfessor.get(), FRefinadorSemQuebras.get()})
    r->Configurar(p, c);

  // The two-column layout never details teachers, even when the option is on.
  const bool professorEmUso = professor && !c.cdsEventoCalculoProf->IsEmpty() && !FDuasColunas;
  for (const auto& f : FFuncionarios) {
    const std::vector<Variant> k{Variant(f->CodigoPerCalculo), Variant(f->CodigoEmpresa), Variant(f->CodigoEstab),
                                 Variant(f->CodigoFuncContr)};
    // Picks one refiner per employee. The split by service taker comes before the teacher detail,
    // and an employee with rows in neither dataset falls back to the plain refiner, so one run can
    // mix all three.
    TnMoxRefinaDadosHoleriteBase* r = FRefinadorSemQuebras.get();
    if (quebra && c.cdsEventoCalculoRateio->FindKey(k))
      r = FRefinadorRateio.get();
    else if (professorEmUso && c.cdsEventoCalculoProf->FindKey(k))
      r = FRefinadorProfessor.get();
    r->ProcessarDadosFuncionario(*f);
  }

  EsvaziarDataSetsImpressao();
  // Must be set before the first line is written, because FolhaCheia, EscreverLinha and the
  // filling methods compare against it.
  FLinhas = LinhasPorFolha();
  FReplicador = std::make_unique<TnMoxOReplicadorDataset>();
  // Source and target are the same dataset: NovaFolha uses this to duplicate the current header
  // for the next sheet.
  FReplicador->SetSource(&cdsPrincipal);
  FReplicador->SetTarget(&cdsPrincipal);
  TnMoxMapFuncionario& mapa = cdsPrincipal.Map<TnMoxMapFuncionario>();
  pl::TField* folha = cdsPrincipal.FieldByName("NUMEROFOLHA");
  int montados = 0;
  for (const auto& f : FFuncionarios) {
    // An employee without lines gets no header, and NomearOmitidos later lists the contract as
    // omitted.
    if (f->ListaEventos().empty() && f->ListaTomadores().empty()) continue;
    // Stopped between two contracts: nothing is printed or written.
    pl::VerificarInterrupcao();
    // Reports the number of payslips already finished, so it is first called with 1, before the
    // second one starts. The interruption check is repeated after it to catch a stop requested
    // while the callback ran.
    if (montados > 0 && AoMontarHolerite) AoMontarHolerite(montados);
    pl::VerificarInterrupcao();
    ++montados;
    FFuncAtual = f.get();
    FTomatorAtual = nullptr;
    FEventoAtual = nullptr;
    // Each employee starts at sheet 1 with all counters at 0. Leftover counts would start this
    // payslip halfway down a sheet.
    FNumeroLinhaEvento = FNumeroLinhaProvento = FNumeroLinhaDesconto = 0;
    FNumeroFolha = 1;
    FUltimoTipo = 0;
    cdsPrincipal.Append();
    f->DevolverDadosParaMap(mapa);
    folha->SetAsInteger(FNumeroFolha);
    cdsPrincipal.Post();
    // Decided per employee: with the split on, someone without service takers is still written as
    // a single list.
    FTomadores = quebra && !f->ListaTomadores().empty();
    if (FTomadores) {
      for (const auto& t : f->ListaTomadores()) {
        AbrirTomador(*t);
        for (const auto& e : t->ListaEventos()) EscreverLinha(*e);
        // Filling the sheet here is what makes AbrirTomador find it full and start the next
        // service taker on a new one.
        CompletarFolha();
        if (FDuasColunas) CompletarColunas();
      }
    } else {
      for (const auto& e : f->ListaEventos()) EscreverLinha(*e);
    }
    if (cdsEvento.IsEmpty()) LinhaEmBranco(0);
    CompletarFolha();
    if (FDuasColunas) CompletarColunas();
  }
}

// In two columns, one full column is enough to make the sheet full, even if the other still has
// room.
bool TnMoxDPHoleriteRelGrafico::FolhaCheia() const {
  if (FDuasColunas) return FNumeroLinhaProvento >= FLinhas || FNumeroLinhaDesconto >= FLinhas;
  return FNumeroLinhaEvento >= FLinhas;
}

// Must run before NumerarLinha, which writes the counters as they stand: the first line of a sheet
// is number 1, not 0. Remembers the type so that CompletarFolha can go on filling the same side.
void TnMoxDPHoleriteRelGrafico::ContarLinha(int ATipo) {
  ++FNumeroLinhaEvento;
  ++(Provento(ATipo) ? FNumeroLinhaProvento : FNumeroLinhaDesconto);
  FUltimoTipo = ATipo;
}

// The current header row takes the sheet, the current line row its numbers.
void TnMoxDPHoleriteRelGrafico::NumerarLinha() {
  pl::TField* folhaCab = cdsPrincipal.FieldByName("NUMEROFOLHA");
  if (folhaCab->AsInteger() != FNumeroFolha) {
    cdsPrincipal.Edit();
    folhaCab->SetAsInteger(FNumeroFolha);
    cdsPrincipal.Post();
  }
  cdsEvento.FieldByName("NUMEROFOLHA")->SetAsInteger(FNumeroFolha);
  cdsEvento.FieldByName("NUMEROLINHA")->SetAsInteger(FNumeroLinhaEvento);
  cdsEvento.FieldByName("NumeroLinhaProvento")->SetAsInteger(FNumeroLinhaProvento);
  cdsEvento.FieldByName("NumeroLinhaDesconto")->SetAsInteger(FNumeroLinhaDesconto);
}

// Appends the event, counts it, numbers it and only then looks for overflow. In a single column
// the test is "greater than": with 14 lines per sheet, the 14th stays and the 15th opens sheet 2,
// so a payslip of exactly 14 lines gets no empty second sheet.
void TnMoxDPHoleriteRelGrafico::EscreverLinha(const TnMoxHoleriteEvento& ALinha) {
  FEventoAtual = const_cast<TnMoxHoleriteEvento*>(&ALinha);
  cdsEvento.Append();
  ALinha.DevolverDadosParaMap(cdsEvento.Map<TnMoxMapEvento>());
  ContarLinha(ALinha.TipoEvento);
  NumerarLinha();
  cdsEvento.Post();
  const bool estoura = FDuasColunas ? (FNumeroLinhaProvento >= FLinhas || FNumeroLinhaDesconto >= FLinhas)
                                    : FNumeroLinhaEvento > FLinhas;
  if (estoura) NovaFolha(true);
}

void TnMoxDPHoleriteRelGrafico::NovaFolha(bool AEstouro) {
  if (FDuasColunas) CompletarColunas();
  // The line that overflowed is the first of the new sheet; a sheet opened
  // for a service taker starts empty.
  const int inicio = AEstouro ? 1 : 0;
  FNumeroLinhaEvento = FNumeroLinhaProvento = FNumeroLinhaDesconto = inicio;
  ++FNumeroFolha;
  // The edit below changes the sheet number of the current header, so it relies on the copy, not
  // the original, being the current row after this call.
  FReplicador->DuplicarRegistroAtual();
  cdsPrincipal.Edit();
  cdsPrincipal.FieldByName("NUMEROFOLHA")->SetAsInteger(FNumeroFolha);
  cdsPrincipal.Post();
  if (AEstouro && !FDuasColunas) {
    cdsEvento.Edit();
    cdsEvento.FieldByName("NUMEROFOLHA")->SetAsInteger(FNumeroFolha);
    for (const char* c : {"NUMEROLINHA", "NumeroLinhaProvento", "NumeroLinhaDesconto"})
      cdsEvento.FieldByName(c)->SetAsInteger(1);
    cdsEvento.Post();
  }
}

// The first service taker uses the header just appended, since no line has been counted. Later
// ones find the sheet filled and get a new header. The code written here is part of the header's
// index, which lets the zero-net-pay deletion remove one taker and keep the others.
void TnMoxDPHoleriteRelGrafico::AbrirTomador(const TnMoxHoleriteTomador& ATomador) {
  FTomatorAtual = &ATomador;
  if (FolhaCheia()) NovaFolha(false);
  cdsPrincipal.Edit();
  cdsPrincipal.FieldByName("CODIGOOUTEMP")->SetAsInteger(ATomador.Codigo);
  cdsPrincipal.FieldByName("NOMEOUTEMP")->SetAsString(ATomador.Nome);
  cdsPrincipal.Post();
}

// Writes a line without event or value, with the identification columns needed to sort and group
// it with the payslip. It does not count the line: callers that fill a sheet call ContarLinha
// first. A negative ATipo means "same type as the row before".
void TnMoxDPHoleriteRelGrafico::LinhaEmBranco(int ATipo) {
  const TnMoxHoleriteFuncionario& f = *FFuncAtual;
  // Read before Append, because afterwards the current row is the new, still blank one.
  const int tipoAnterior = cdsEvento.IsEmpty() ? 0 : cdsEvento.FieldByName("TIPOEVENTO")->AsInteger();
  cdsEvento.Append();
  cdsEvento.FieldByName("CODIGOPERCALCULO")->SetAsInteger(f.CodigoPerCalculo);
  cdsEvento.FieldByName("CODIGOEMPRESA")->SetAsInteger(f.CodigoEmpresa);
  cdsEvento.FieldByName("CODIGOESTAB")->SetAsInteger(f.CodigoEstab);
  cdsEvento.FieldByName("CODIGOFUNCCONTR")->SetAsInteger(f.CodigoFuncContr);
  cdsEvento.FieldByName("NOMEEMPRESA")->SetAsString(f.NomeEmpresa);
  cdsEvento.FieldByName("NOMEFUNC")->SetAsString(f.NomeFunc);
  cdsEvento.FieldByName("NOMEESTAB")->SetAsString(f.NomeEstab);
  cdsEvento.FieldByName("CHAPEIRA")->SetAsString(f.Chapeira);
  cdsEvento.FieldByName("CLASSIFORGAN")->SetAsString(f.ClassificacaoOrganograma);
  cdsEvento.FieldByName("TIPOEVENTO")->SetAsInteger(ATipo < 0 ? tipoAnterior : ATipo);
  if (FTomadores && FTomatorAtual) {
    cdsEvento.FieldByName("CODIGOOUTEMP")->SetAsInteger(FTomatorAtual->Codigo);
    cdsEvento.FieldByName("NOMEOUTEMP")->SetAsString(FTomatorAtual->Nome);
  } else {
    cdsEvento.FieldByName("CODIGOOUTEMP")->SetAsInteger(f.CodigoOutEmp);
    cdsEvento.FieldByName("NOMEOUTEMP")->SetAsString(f.NomeOutEmp);
  }
  NumerarLinha();
  cdsEvento.Post();
}

// Adds blank lines up to the sheet's limit: 5 lines on a 14-line sheet get 9 more. A count of 0
// means nothing was written on this sheet, and it is left as it is.
void TnMoxDPHoleriteRelGrafico::CompletarFolha() {
  if (FolhaCheia() || FNumeroLinhaEvento == 0) return;
  while (!FolhaCheia()) {
    ContarLinha(FUltimoTipo);
    LinhaEmBranco(-1);
  }
}

// Brings both columns to the same height. With 13 lines per column, 4 earnings and 2 deductions
// ending in a deduction, CompletarFolha first adds 11 deductions and this method then adds 9
// earnings.
void TnMoxDPHoleriteRelGrafico::CompletarColunas() {
  // The loop depends on Provento being true for 1 and false for 3: ContarLinha must advance the
  // counter being tested, or the inner loop would not end.
  for (const int tipo : {1, 3}) {
    int& contagem = tipo == 1 ? FNumeroLinhaProvento : FNumeroLinhaDesconto;
    while (contagem < FLinhas) {
      if (FEventoAtual) FEventoAtual->TipoEvento = tipo;
      ContarLinha(tipo);
      LinhaEmBranco(tipo);
    }
  }
}

// --- envelope-folding machine payslip --------------------------------------------------------

void TnMoxDPHoleriteRelEnvelopadora::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                      const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.SetCaption("Relatório Envelopadora de pagamento");
  a.SetControlaDireito(false);
}

// Runs over the header rows as the machine takes them, the copies and the
// rows left after the zero-net-pay deletion included: the two sides of a
// sheet share the pair number and each row names the employee before it.
void TnMoxDPHoleriteRelEnvelopadora::NumerarEnvelopes() {
  const TnMoxOParamEnvelopePgto& p = *FParametros;
  // The index is put together from the ordering options. Wherever a name is used the code follows
  // it, so two people or companies with the same name keep their sheets apart.
  std::string indice = p.OrdenarEmpresa() == TnPorCodigo ? "CODIGOEMPRESA" : "NOMEEMPRESA;CODIGOEMPRESA";
  if (p.OrdenarFilial() == TnPorCodigo)
    indice += ";CODIGOESTAB";
  else if (p.OrdenarFilial() == TnPorNome)
    indice += ";NOMEESTAB;CODIGOESTAB";
  if (p.OrdenarTomador() == TnPorCodigo)
    indice += ";CODIGOOUTEMP";
  else if (p.OrdenarTomador() == TnPorNome)
    indice += ";NOMEOUTEMP;CODIGOOUTEMP";
  if (p.OrdenarOrganograma() == TnPorCodigo) indice += ";CLASSIFORGAN";
  if (p.OrdenarFuncionario() == TnPorCodigo)
    indice += ";CODIGOFUNCCONTR";
  else if (p.OrdenarFuncionario() == TnPorNome)
    indice += ";NOMEFUNC;CODIGOFUNCCONTR";
  else
    indice += ";CHAPEIRA;CODIGOFUNCCONTR";
  // Without an order by service taker, the taker goes after the employee, so one employee's sheets
  // stay together instead of being spread by taker.
  if (p.OrdenarTomador() == TnPorNenhum) indice += ";CODIGOOUTEMP";
  // Copy before sheet: all sheets of copy 1 come out before copy 2 begins.
  indice += ";NUMEROCOPIA;NUMEROFOLHA";

  pl::TnClientDataSet& ds = cdsPrincipal;
  // Kept to be restored at the end, so the caller gets the dataset back in its usual print order.
  const std::string anterior = ds.GetIndexFieldNames();
  ds.SetIndexFieldNames(indice);
  struct TUltimoFuncionario {
    std::int64_t FCodigoFuncionario = 0;
    std::string FNomeFuncionario, FNomeEmpresa, FCNPJEmpresa, FClassifOrgan, FDescricaoOrgan;
  } ultimo;
  // Remembers the current row for the one after it.
  auto tomar = [&] {
    ultimo.FCodigoFuncionario = ds.FieldByName("CODIGOFUNCCONTR")->AsLargeInt();
    ultimo.FNomeFuncionario = ds.FieldByName("NOMEFUNC")->AsString();
    ultimo.FNomeEmpresa = ds.FieldByName("NOMEEMPRESA")->AsString();
    ultimo.FCNPJEmpresa = ds.FieldByName("INSCRFEDERAL")->AsString();
    ultimo.FClassifOrgan = ds.FieldByName("CLASSIFORGAN")->AsString();
    ultimo.FDescricaoOrgan = ds.FieldByName("DESCRORGAN")->AsString();
  };
  ds.First();
  // The first row has no predecessor, so it names its own employee.
  if (!ds.Eof()) tomar();
  int par = 0, posicao = 1;
  for (; !ds.Eof(); ds.Next()) {
    // None of the columns written in this loop belongs to the index, so posting does not move the
    // row and Next goes on to the true neighbour.
    ds.Edit();
    ds.FieldByName("FRENTEVERSO")->SetAsInteger(par);
    ds.FieldByName("CODIGOULTIMOFUNC")->SetAsLargeInt(ultimo.FCodigoFuncionario);
    ds.FieldByName("NOMEULTIMOFUNC")->SetAsString(ultimo.FNomeFuncionario);
    ds.FieldByName("NOMEEMPULTIMOFUNC")->SetAsString(ultimo.FNomeEmpresa);
    ds.FieldByName("CNPJEMPULTIMOFUNC")->SetAsString(ultimo.FCNPJEmpresa);
    ds.FieldByName("CLASSIFORGANULTIMOFUNC")->SetAsString(ultimo.FClassifOrgan);
    ds.FieldByName("DESCRORGANULTIMOFUNC")->SetAsString(ultimo.FDescricaoOrgan);
    ds.Post();
    // Only after the post: taken earlier, the row would name itself instead of the previous
    // employee.
    tomar();
    // Two rows share a number before it goes up, so five rows get 0, 0, 1, 1, 2. With an odd count
    // the last number has a single row.
    if (posicao == 2) {
      ++par;
      posicao = 1;
    } else {
      ++posicao;
    }
  }
  ds.SetIndexFieldNames(anterior);
}

PL_REGISTER_CLASS(TnMoxDPHoleriteRelGrafico);
PL_REGISTER_CLASS(TnMoxDPHoleriteRelEnvelopadora);
