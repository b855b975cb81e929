/*
 * Builds the XML text of the eSocial non-periodic worker events, S-2190 to S-2399, from the
 * payroll tables. Apart from S-2190, which runs its own query, and S-2260, which just throws, a
 * builder settles the layout and reads the contract as of the event's date into a TContrato.
 * Required fields are checked through FaltaCampo, which throws, and the tags are appended in
 * document order between Inicio and Fechamento. LerContrato works on rows loaded by LerCadastro,
 * which a recording batch shares through a cache kept per thread. The termination events also read
 * the RESCISAO row, and S-2299 adds its calculated events. The builders are registered by event
 * code while the program loads.
 */
#include "platform/ledger/eSocialXmlNaoPeriodicos.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/TnUtilDataFaseamentoeSocial.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialQuantidadeRubrica.h"
#include "platform/ledger/eSocialXmlComum.h"
#include "platform/ledger/eSocialXmlPeriodicos.h"

namespace pl {

using namespace esx;

namespace {

using Op = TneSocialTipoOperacao;

// The time of day is cut off so that a query's date comparisons work on whole days.
Variant DataV(TDateTime d) { return Variant::FromDate(DateOf(d)); }
std::string Dia(TDateTime d) { return FormatDateTime("yyyy-mm-dd", d); }
// Pads on the left up to n characters and leaves longer text alone: "7" with 2 gives "07". Empty
// text becomes "00", which callers use to catch an absent code and a zero code with one test.
std::string Zeros(std::string s, std::size_t n) {
  if (s.size() < n) s.insert(0, n - s.size(), '0');
  return s;
}

std::string Texto(TnClientDataSet& ds, int i) { return ds.Fields(i)->IsNull() ? std::string() : Trim(ds.Fields(i)->AsString()); }
// Null, or text without a digit, gives `padrao`. The value is read through its text and digits, so
// it suits counts and codes, not signed or decimal numbers.
int Inteiro(TnClientDataSet& ds, int i, int padrao = 0) {
  if (ds.Fields(i)->IsNull()) return padrao;
  const std::string d = Digitos(ds.Fields(i)->AsString());
  return d.empty() ? padrao : std::stoi(d);
}
// A null date becomes 0, which the rest of the code reads as "no date".
TDateTime Data(TnClientDataSet& ds, int i) { return ds.Fields(i)->IsNull() ? 0 : DateOf(ds.Fields(i)->AsDateTime()); }
// The flag columns hold yes in several spellings; anything else, empty text included, is no.
bool Sim(const std::string& s) { return s == "1" || s == "S" || s == "s" || s == "T"; }

// The dependant of the worker as the events carry him.
struct TDependente {
  // TpDep is the two-digit kinship code, or empty when the registered one is outside 1 to 12. The
  // three flags are already decided for today's date by LerContrato.
  std::string Nome, Cpf, TpDep;
  TDateTime Nascimento = 0;
  bool IRRF = false, SF = false, IncTrab = false;
};

// The registration of a contract at a date.
struct TContrato {
  // Filled by LerContrato. Text fields are trimmed and numbers such as CPF, CEP and CNPJ are
  // reduced to digits, so a builder can test them by length alone. A zero date or an empty text
  // means not registered.
  int Empresa = 0, Codigo = 0;
  std::string Cpf, Nome, Sexo, RacaCor, GrauInstr, Rne;
  std::string Logradouro, Numero, Complemento, Bairro, Cep, Municipio, Uf, Fone, Email;
  // The order is physical, visual, hearing, mental, intellectual, rehabilitated. It must match
  // both the columns of the query in LerCadastro and the tag names in Trabalhador.
  bool Def[6] = {false, false, false, false, false, false};
  std::string Matricula;
  TDateTime Nascimento = 0, Admissao = 0, Demissao = 0, OpcaoFGTS = 0;
  int Categoria = 0, DiasExperiencia = 0, DiasProrrogacao = 0, Vinculo = -1;
  bool OptanteFGTS = false;
  // The social security regime (eSocial tpRegPrev: 1 general, 2 own, 3 abroad, 4 military; 1 when not
  // registered) and, of an apprentice hired through an entity, the inscription of the contracting
  // employer (an other company of the registration).
  int RegimePrev = 1;
  std::string InscContratanteAprendiz;
  // At the date.
  int Estab = 0, TipoAdmissao = 0, RegimeJornada = 0, TipoSalario = 0, MesDataBase = 0, MinutosSemana = 0;
  std::string InscEstab, Cargo, Cbo, CnpjSindicato, Escala;
  double Salario = 0;
  // Tells a registered salary of zero from no salary at all; Remuneracao writes the group in the
  // first case and nothing in the second.
  bool TemSalario = false;
  std::vector<TDependente> Dependentes;
};

// The registration rows of a company's contracts: the contract and its
// person, and each dated history (work place, job, salary, schedule,
// union) and the dependants, by contract.
struct THist {
  // One row of any history. Seq breaks ties between rows of the same date, and V holds the columns
  // from the fourth on, in the order of the SELECT. For a dependant Data is the day the
  // registration ends and Seq the dependant's code.
  TDateTime Data = 0;
  int Seq = 0;
  std::vector<Variant> V;
};
using THistorico = std::vector<THist>;
struct TLinhas {
  // Base holds the columns after the contract code, in SELECT order, so LerContrato finds them by
  // position. It stays empty when a contract appears in a history query but not in the main one.
  std::vector<Variant> Base;
  THistorico Locais, Cargos, Salarios, Escalas, Sindicatos, Dependentes;
};
using TCadastro = std::unordered_map<int, TLinhas>;

std::string VTexto(const Variant& v) { return v.IsClear() ? std::string() : Trim(v.AsString()); }
// Anything over nine digits gives `padrao`, because ten digits may exceed the range of int and
// make stoi throw.
int VInt(const Variant& v, int padrao = 0) {
  const std::string d = Digitos(VTexto(v));
  return d.empty() || d.size() > 9 ? padrao : std::stoi(d);
}
TDateTime VData(const Variant& v) { return v.IsClear() ? 0 : DateOf(v.AsDateTime()); }

// Each query gives the contract, the row's date and order, then its values.
void LerHistorico(const std::string& sql, const char* colContrato, int empresa, int contrato, TCadastro& r,
                  THistorico TLinhas::*membro) {
  // The contract filter is appended to the end of the text, so `sql` must end inside its WHERE
  // clause, with no ORDER BY. The rows therefore arrive in no set order, and it is NaData and the
  // sort in LerContrato that put them right.
  std::vector<Variant> p = {empresa};
  std::string texto = sql;
  if (contrato != 0) {
    texto += std::string(" AND ") + colContrato + " = :C";
    p.push_back(contrato);
  }
  auto ds = ExecutarSQL(texto, Variant(p));
  const int n = ds->FieldCount();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    THist h;
    // A row without a date gets 0 and so counts as in force from the beginning.
    h.Data = ds->Fields(1)->IsNull() ? 0 : DateOf(ds->Fields(1)->AsDateTime());
    h.Seq = ds->Fields(2)->IsNull() ? 0 : ds->Fields(2)->AsInteger();
    // The first three columns are the contract, the date and the order; the values start at index
    // 3. A query that leaves one of the three out would shift its values, which is why those
    // without an order column select a constant 0.
    for (int i = 3; i < n; ++i) h.V.push_back(ds->Fields(i)->AsVariant());
    (r[ds->Fields(0)->AsInteger()].*membro).push_back(std::move(h));
  }
}

// One contract (or, with 0, every contract) of the company: one SELECT per table.
TCadastro LerCadastro(int empresa, int contrato) {
  TCadastro r;
  {
    // Column i of this SELECT becomes Base[i - 1], so CPFFUNC is b[0] and the other company's
    // INSCRFEDERAL is b[33]. Inserting or moving a column means renumbering the reads in
    // LerContrato. The LEFT JOINs keep a contract that has no contract type or contracting
    // company; its own CATEGESOCIAL comes before that of the type.
    std::string sql =
        "SELECT F.CODIGOFUNCCONTR, P.CPFFUNC, P.NOMEFUNC, P.SEXO, P.RACACOR, P.GRAUINSTR, P.DATANASC, P.CARTRNE, "
        "P.ENDERECO, P.NUMEROENDER, P.COMPLENDER, P.BAIRRO, P.CEP, P.CODIGOMUNIC, P.SIGLAESTADO, P.DDDFONE, "
        "P.NUMEROFONE, P.ENDERELETR, P.DEFFISICA, P.DEFVISUAL, P.DEFAUDITIVA, P.DEFMENTAL, P.DEFINTELECTUAL, "
        "P.DEFREABILITADO, F.MATRICULAESOCIAL, F.DATAADM, F.DATADEM, COALESCE(F.CATEGESOCIAL, TC.CATEGESOCIAL), "
        "F.DIACONTREXP, F.DIAPRORROGCONTREXP, F.DATAOPCAOFGTS, F.OPTANTEFGTS, TC.VINCULO, F.REGIMEPREV, "
        "OC.INSCRFEDERAL FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA LEFT "
        "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR LEFT JOIN OUTRAEMPRESA OC ON "
        "OC.CODIGOOUTEMP = COALESCE(F.CODIGOEMPCONTRATAAPRENDIZ, F.EMPCONTRATAPRENDIZ) WHERE F.CODIGOEMPRESA = :E";
    std::vector<Variant> p = {empresa};
    if (contrato != 0) {
      sql += " AND F.CODIGOFUNCCONTR = :C";
      p.push_back(contrato);
    }
    auto ds = ExecutarSQL(sql, Variant(p));
    const int n = ds->FieldCount();
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::vector<Variant>& b = r[ds->Fields(0)->AsInteger()].Base;
      for (int i = 1; i < n; ++i) b.push_back(ds->Fields(i)->AsVariant());
    }
  }
  // The LEFT JOIN keeps the work place even when its establishment has no row. InscEstab is then
  // empty, and LocalTrabGeral refuses it with the establishment's code in the message.
  LerHistorico(
      "SELECT L.CODIGOFUNCCONTR, L.DATATRANSF, 0, L.CODIGOESTAB, L.TIPOADM, E.INSCRFEDERAL FROM FUNCLOCAL L LEFT JOIN "
      "ESTAB E ON E.CODIGOEMPRESA = L.CODIGOEMPRESA AND E.CODIGOESTAB = L.CODIGOESTAB WHERE L.CODIGOEMPRESA = :E",
      "L.CODIGOFUNCCONTR", empresa, contrato, r, &TLinhas::Locais);
  LerHistorico(
      "SELECT FC.CODIGOFUNCCONTR, FC.DATAINICIAL, 0, C.DESCRCARGO, C.CBO FROM FUNCCARGO FC JOIN CARGO C ON "
      "C.CODIGOCARGO = FC.CODIGOCARGO WHERE FC.CODIGOEMPRESA = :E",
      "FC.CODIGOFUNCCONTR", empresa, contrato, r, &TLinhas::Cargos);
  // Salaries carry a real order number, so of two changes on the same day the one with the higher
  // SEQ is in force.
  LerHistorico(
      "SELECT CODIGOFUNCCONTR, DATAINICIAL, SEQ, VALORSAL, TIPOSALARIO FROM FUNCSALARIO WHERE CODIGOEMPRESA = :E",
      "CODIGOFUNCCONTR", empresa, contrato, r, &TLinhas::Salarios);
  LerHistorico(
      "SELECT FE.CODIGOFUNCCONTR, FE.DATAINICIAL, 0, FE.REGIMEJOR, E.DESCRESCALA, E.CARGAHORSEMANAL FROM FUNCESCALA FE "
      "LEFT JOIN ESCALA E ON E.CODIGOESCALA = FE.CODIGOESCALA WHERE FE.CODIGOEMPRESA = :E",
      "FE.CODIGOFUNCCONTR", empresa, contrato, r, &TLinhas::Escalas);
  LerHistorico(
      "SELECT FS.CODIGOFUNCCONTR, FS.DATAINICIAL, 0, S.INSCRFEDERAL, S.MESDATABASE FROM FUNCSINDICATO FS JOIN "
      "SINDICATO S ON S.CODIGOSIND = FS.CODIGOSIND WHERE FS.CODIGOEMPRESA = :E",
      "FS.CODIGOFUNCCONTR", empresa, contrato, r, &TLinhas::Sindicatos);
  // The date column here is the end of the registration, not a start, so these rows are filtered
  // by LerContrato itself and must not go through NaData.
  LerHistorico(
      "SELECT CODIGOFUNCCONTR, DATABAIXA, CODIGODEPEND, NOMEDEPEND, DATANASC, CPFDEPEND, PARENTESCO, IDADELIMIR, "
      "IDADELIMSALFAM, INCAPAZTRABALHAR FROM DEPENDENTE WHERE CODIGOEMPRESA = :E",
      "CODIGOFUNCCONTR", empresa, contrato, r, &TLinhas::Dependentes);
  return r;
}

// Inside a recording batch (the initial load's walk over the contracts)
// the registration does not change: the company's rows are read once per
// batch and served by contract. Outside a batch every call reads afresh.
const TLinhas* Linhas(int empresa, int contrato, TCadastro& avulso) {
  // The pointer returned leads either into `avulso`, which the caller must keep alive, or into the
  // thread's cache, where it holds until a call with another batch or company reloads it. Null
  // means the contract was not found.
  TnLoteGravacaoeSocial* lote = TnLoteGravacaoeSocial::Atual();
  if (lote == nullptr) {
    avulso = LerCadastro(empresa, contrato);
    auto it = avulso.find(contrato);
    return it == avulso.end() ? nullptr : &it->second;
  }
  // Each thread has its own copy, so no lock is needed. It holds one company of one batch: a
  // change of either reads the whole registration again, so walking the contracts company by
  // company keeps the number of reads low.
  thread_local struct {
    std::uint64_t lote = 0;
    int empresa = 0;
    TCadastro cadastro;
  } cache;
  if (cache.lote != lote->Id() || cache.empresa != empresa) {
    // The rows are loaded before the keys are set. If the read throws, the keys still describe the
    // old rows, and the next call tries again instead of serving another company's contracts.
    cache.cadastro = LerCadastro(empresa, 0);
    cache.lote = lote->Id();
    cache.empresa = empresa;
  }
  auto it = cache.cadastro.find(contrato);
  return it == cache.cadastro.end() ? nullptr : &it->second;
}

// The row of a dated history in force at the date: the newest one up to
// it (by date, then order); when all start later, the first of them.
const THist* NaData(const THistorico& h, TDateTime data) {
  // With rows starting in January and March, a date in February gives January and a date in April
  // gives March. A date before January also gives January, through `depois`. Both pointers stay
  // null for an empty history, so callers test the result.
  const THist* antes = nullptr;
  const THist* depois = nullptr;
  for (const THist& x : h) {
    if (x.Data <= data) {
      if (antes == nullptr || x.Data > antes->Data || (x.Data == antes->Data && x.Seq > antes->Seq)) antes = &x;
    } else if (depois == nullptr || x.Data < depois->Data) {
      depois = &x;
    }
  }
  return antes != nullptr ? antes : depois;
}

// Turns the raw rows into the registration as it stood on `data`: the personal and contract data
// are the current ones, while work place, job, salary, schedule and union come from the history
// row in force. It throws when the contract has no main row. It checks nothing else; required
// fields are left to the builders, since they differ by event.
TContrato LerContrato(const TnTransacaoeSocial& t, int contrato, TDateTime data) {
  TContrato k;
  k.Empresa = t.Empresa;
  k.Codigo = contrato;
  TCadastro avulso;
  const TLinhas* l = Linhas(t.Empresa, contrato, avulso);
  if (l == nullptr || l->Base.empty())
    throw Exception("Evento " + t.Evento + " da empresa " + std::to_string(t.Empresa) + ": contrato " +
                    std::to_string(contrato) + " não encontrado.");
  const std::vector<Variant>& b = l->Base;
  k.Cpf = Digitos(VTexto(b[0]));
  k.Nome = VTexto(b[1]);
  k.Sexo = UpperCase(VTexto(b[2]));
  k.RacaCor = Digitos(VTexto(b[3]));
  k.GrauInstr = Digitos(VTexto(b[4]));
  k.Nascimento = VData(b[5]);
  k.Rne = VTexto(b[6]);
  k.Logradouro = VTexto(b[7]);
  k.Numero = VTexto(b[8]);
  k.Complemento = VTexto(b[9]);
  k.Bairro = VTexto(b[10]);
  k.Cep = Digitos(VTexto(b[11]));
  k.Municipio = Digitos(VTexto(b[12]));
  k.Uf = UpperCase(VTexto(b[13]));
  // Area code and number are joined before the digits are taken; Trabalhador then checks the
  // length of the whole.
  k.Fone = Digitos(VTexto(b[14]) + VTexto(b[15]));
  k.Email = VTexto(b[16]);
  for (int i = 0; i < 6; ++i) k.Def[i] = Sim(VTexto(b[17 + i]));
  k.Matricula = VTexto(b[23]);
  k.Admissao = VData(b[24]);
  k.Demissao = VData(b[25]);
  k.Categoria = VInt(b[26]);
  k.DiasExperiencia = VInt(b[27]);
  k.DiasProrrogacao = VInt(b[28]);
  k.OpcaoFGTS = VData(b[29]);
  k.OptanteFGTS = Sim(VTexto(b[30]));
  k.Vinculo = VInt(b[31], -1);
  // A regime that is null or outside 1 to 4 leaves the default of 1.
  if (const int r = VInt(b[32]); r >= 1 && r <= 4) k.RegimePrev = r;
  k.InscContratanteAprendiz = Digitos(VTexto(b[33]));
  // An event dated before the admission is read as of the admission day, so the histories give the
  // conditions the worker was hired under. This must come before the calls of NaData below.
  if (data < k.Admissao) data = k.Admissao;
  if (const THist* h = NaData(l->Locais, data)) {
    k.Estab = VInt(h->V[0]);
    k.TipoAdmissao = VInt(h->V[1]);
    k.InscEstab = Digitos(VTexto(h->V[2]));
  }
  if (const THist* h = NaData(l->Cargos, data)) {
    k.Cargo = VTexto(h->V[0]);
    k.Cbo = Digitos(VTexto(h->V[1]));
  }
  // A salary row with no value leaves TemSalario false, and the event then goes without the
  // remuneration group.
  if (const THist* h = NaData(l->Salarios, data); h != nullptr && !h->V[0].IsClear()) {
    k.TemSalario = true;
    k.Salario = h->V[0].AsFloat();
    k.TipoSalario = VInt(h->V[1]);
  }
  if (const THist* h = NaData(l->Escalas, data)) {
    k.RegimeJornada = VInt(h->V[0]);
    k.Escala = VTexto(h->V[1]);
    k.MinutosSemana = VInt(h->V[2]);
  }
  if (const THist* h = NaData(l->Sindicatos, data)) {
    k.CnpjSindicato = Digitos(VTexto(h->V[0]));
    k.MesDataBase = VInt(h->V[1]);
  }
  // The dependants as registered today (in their code order), their
  // deductions by their age today.
  const TDateTime hoje = DateOf(Now());
  std::vector<const THist*> deps;
  // A dependant stays while there is no end date or the end lies after today; one whose
  // registration ends today is already out.
  for (const THist& h : l->Dependentes)
    if (h.Data == 0 || h.Data > hoje) deps.push_back(&h);
  // The rows come without an order, so sorting by code gives the same sequence in each document
  // built from the same registration.
  std::sort(deps.begin(), deps.end(), [](const THist* a, const THist* b) { return a->Seq < b->Seq; });
  for (const THist* h : deps) {
    TDependente p;
    p.Nome = VTexto(h->V[0]);
    p.Nascimento = VData(h->V[1]);
    p.Cpf = Digitos(VTexto(h->V[2]));
    const int parentesco = VInt(h->V[3]);
    // Kinship 3 becomes "03". Outside 1 to 12 the code stays empty: Trabalhador refuses that in
    // S-1.0 and S-1.1 and leaves the tag out in later layouts.
    if (parentesco >= 1 && parentesco <= 12) p.TpDep = Zeros(std::to_string(parentesco), 2);
    int idade = 0;
    if (p.Nascimento != 0) {
      int a1, m1, d1, a2, m2, d2;
      DecodeDate(p.Nascimento, a1, m1, d1);
      DecodeDate(hoje, a2, m2, d2);
      // One year is taken off while this year's birthday is still ahead. Born in 2010 and seen in
      // 2024, the age is 14 from the birthday on and 13 before it.
      idade = a2 - a1 - ((m2 < m1 || (m2 == m1 && d2 < d1)) ? 1 : 0);
    }
    // The limit is the first age without the deduction: with a limit of 21 it holds at 20 and ends
    // on the 21st birthday. A limit that is null or zero never exceeds an age, so the flag is then
    // false.
    p.IRRF = VInt(h->V[4]) > idade;
    p.SF = VInt(h->V[5]) > idade;
    p.IncTrab = Sim(VTexto(h->V[6]));
    k.Dependentes.push_back(std::move(p));
  }
  return k;
}

// The company's first eSocial configuration day (0: none).
TDateTime InicioeSocial(int empresa) {
  // MIN without GROUP BY returns one row even when nothing matches, so testing the field for null
  // is enough and no test for an empty result is needed.
  auto ds = ExecutarSQL("SELECT MIN(DATAINICIAL) FROM ESOCIALCFG WHERE CODIGOEMPRESA = :E", VarArrayOf({empresa}));
  return ds->Fields(0)->IsNull() ? 0 : DateOf(ds->Fields(0)->AsDateTime());
}

// The start of the company's obligation to send the non-periodic events:
// its phasing group's calendar date in its environment, else its first
// eSocial configuration day (0: neither).
TDateTime InicioNaoPeriodicos(int empresa) {
  // A group without a calendar date gives 0 here, the same as a company with no configuration, and
  // both fall back to InicioeSocial.
  const TeSocialCFGEmpresa cfg = eSocialMox().PegarCFGEmpresa(empresa, false);
  const TDateTime d =
      cfg.Existe ? TnUtilDataFaseamentoeSocial::DataFaseamento(cfg.TipoAmbiente, cfg.Faseamento, 2) : 0;
  return d != 0 ? DateOf(d) : InicioeSocial(empresa);
}

// cadIni: S for a bond started before the company's obligation (the
// initial registration), N from it on.
const char* CadastroInicial(const TnTransacaoeSocial& t, TDateTime inicio) {
  const TDateTime obrigacao = InicioNaoPeriodicos(t.Empresa);
  // Without one of the two dates there is nothing to compare, so the kind of operation decides:
  // the initial load counts as an initial registration.
  if (obrigacao == 0 || inicio == 0) return t.Operacao == Op::ntoCargaInicial ? "S" : "N";
  // A bond that starts on the very day of the obligation gives N; one that starts a day earlier
  // gives S.
  return DateOf(inicio) < obrigacao ? "S" : "N";
}

// Names the worker in error messages; the contract's code stands in when there is no CPF, so that
// the row can still be found.
std::string QuemE(const TContrato& k) { return k.Cpf.empty() ? "contrato " + std::to_string(k.Codigo) : k.Cpf; }

// ideEvento of the worker events: indRetif (nrRecibo of a rectification), tpAmb, procEmi, verProc.
std::string IdeEventoTrabalhador(const TnContextoXMLeSocial& c) {
  // Unlike IdeEvento of the shared functions, this group has no indApuracao or perApur, as these
  // events belong to a day and not to a payroll period.
  std::string x = "<ideEvento>";
  Tag(x, "indRetif", c.Transacao->TransacaoRetificada != 0 ? "2" : "1");
  const std::string recibo = ReciboRetificado(c);
  if (!recibo.empty()) Tag(x, "nrRecibo", recibo);
  Tag(x, "tpAmb", std::to_string(c.TipoAmbiente == 0 ? 1 : c.TipoAmbiente));
  Tag(x, "procEmi", "1");
  Tag(x, "verProc", VersaoProcessoeSocial());
  return x + "</ideEvento>";
}

// Leaves the event element open, so a builder has to end with Fechamento. It also throws when the
// employer's inscription is empty.
std::string Inicio(const TnContextoXMLeSocial& c, V versao) {
  return Abertura(c, versao) + IdeEventoTrabalhador(c) + IdeEmpregador(c);
}

// Contract 0 is taken as not informed. S-2190 does not use this, because there the contract is
// looked up by its own query, which also reads preliminary registrations.
int ContratoDe(const TnTransacaoeSocial& t) {
  const int k = CampoInt(t, "CODIGOFUNCCONTR", 0);
  if (k == 0) FaltaCampo(t, {}, "CODIGOFUNCCONTR", "a transação não informa o contrato");
  return k;
}

// Checks the length only, on a CPF already reduced to digits.
void ExigirCpf(const TnTransacaoeSocial& t, const TContrato& k) {
  if (k.Cpf.size() != 11) FaltaCampo(t, QuemE(k), "cpfTrab");
}
void ExigirMatricula(const TnTransacaoeSocial& t, const TContrato& k) {
  if (k.Matricula.empty()) FaltaCampo(t, QuemE(k), "matricula");
}
// A category has three digits; the 0 that VInt gives for a missing one fails here too.
void ExigirCategoria(const TnTransacaoeSocial& t, const TContrato& k) {
  if (k.Categoria < 100 || k.Categoria > 999) FaltaCampo(t, QuemE(k), "codCateg");
}

// The worker group of S-2200 and S-2300.
std::string Trabalhador(const TnTransacaoeSocial& t, const TContrato& k, V versao, bool semVinculo) {
  // The checks on the worker come before the first tag, and those on a dependant when its turn
  // comes. As the text is local, a failure at any point leaves nothing behind. `semVinculo` is
  // true for S-2300 and tightens the rule on the address.
  const std::string quem = QuemE(k);
  ExigirCpf(t, k);
  if (k.Nome.empty()) FaltaCampo(t, quem, "nmTrab");
  if (k.Sexo != "M" && k.Sexo != "F") FaltaCampo(t, quem, "sexo");
  // With the length held to one character, comparing text with "1" and "6" gives the same result
  // as comparing numbers.
  if (k.RacaCor.empty() || k.RacaCor.size() > 1 || k.RacaCor < "1" || k.RacaCor > "6") FaltaCampo(t, quem, "racaCor");
  // Padding makes the text comparison follow the numeric order: "7" becomes "07" and passes, while
  // an empty degree becomes "00" and is refused.
  const std::string grau = Zeros(k.GrauInstr, 2);
  if (grau < "01" || grau > "12") FaltaCampo(t, quem, "grauInstr");
  if (k.Nascimento == 0) FaltaCampo(t, quem, "nascimento/dtNascto");
  // The registration keeps foreigners by their RNE; the country of birth
  // and nationality of a Brazilian are Brazil (105).
  if (!k.Rne.empty()) FaltaCampo(t, quem, "nascimento/paisNascto", "trabalhador estrangeiro (RNE)");
  std::string x = "<trabalhador>";
  Tag(x, "cpfTrab", k.Cpf);
  Tag(x, "nmTrab", k.Nome.substr(0, 70));
  Tag(x, "sexo", k.Sexo);
  Tag(x, "racaCor", k.RacaCor);
  Tag(x, "grauInstr", grau);
  x += "<nascimento>";
  Tag(x, "dtNascto", Dia(k.Nascimento));
  Tag(x, "paisNascto", "105");
  Tag(x, "paisNac", "105");
  x += "</nascimento>";
  // The address is optional (but for a worker without bond before S-1.2);
  // a partial one is left out.
  const bool endereco = !k.Logradouro.empty() && k.Cep.size() == 8 && k.Municipio.size() == 7 && k.Uf.size() == 2;
  // The two oldest layouts insist on the address of a worker without bond, so an incomplete one is
  // an error there. In the other cases it is dropped without a message.
  if (!endereco && semVinculo && (versao == V::nvlS01_00 || versao == V::nvlS01_01))
    FaltaCampo(t, quem, "endereco", "logradouro, CEP, município e UF");
  if (endereco) {
    x += "<endereco><brasil>";
    Tag(x, "dscLograd", k.Logradouro.substr(0, 100));
    Tag(x, "nrLograd", k.Numero.empty() ? "S/N" : k.Numero.substr(0, 10));
    if (!k.Complemento.empty()) Tag(x, "complemento", k.Complemento.substr(0, 30));
    if (!k.Bairro.empty()) Tag(x, "bairro", k.Bairro.substr(0, 90));
    Tag(x, "cep", k.Cep);
    Tag(x, "codMunic", k.Municipio);
    Tag(x, "uf", k.Uf);
    x += "</brasil></endereco>";
  }
  bool deficiencia = false;
  for (bool b : k.Def) deficiencia = deficiencia || b;
  // The group is left out when no flag is set. Once one is set, all six tags are written, with S
  // or N.
  if (deficiencia) {
    x += "<infoDeficiencia>";
    const char* nomes[] = {"defFisica", "defVisual", "defAuditiva", "defMental", "defIntelectual", "reabReadap"};
    for (int i = 0; i < 6; ++i) Tag(x, nomes[i], k.Def[i] ? "S" : "N");
    x += "</infoDeficiencia>";
  }
  // The same test of the layout governs two fields below: in S-1.0 and S-1.1 the kinship is
  // required and the incapacity flag is written for every regime.
  const bool tpDepObrigatorio = versao == V::nvlS01_00 || versao == V::nvlS01_01;
  for (const TDependente& p : k.Dependentes) {
    if (p.Nome.empty()) FaltaCampo(t, quem, "dependente/nmDep");
    if (p.Nascimento == 0) FaltaCampo(t, quem, "dependente/dtNascto", p.Nome);
    if (p.TpDep.empty() && tpDepObrigatorio) FaltaCampo(t, quem, "dependente/tpDep", p.Nome);
    x += "<dependente>";
    if (!p.TpDep.empty()) Tag(x, "tpDep", p.TpDep);
    Tag(x, "nmDep", p.Nome.substr(0, 70));
    Tag(x, "dtNascto", Dia(p.Nascimento));
    // A dependant's CPF of another length is left out, not refused, unlike the worker's own.
    if (p.Cpf.size() == 11) Tag(x, "cpfDep", p.Cpf);
    Tag(x, "depIRRF", p.IRRF ? "S" : "N");
    Tag(x, "depSF", p.SF ? "S" : "N");
    // The dependant's incapacity for work: not informed of a bond of the military regime (4).
    if (semVinculo || tpDepObrigatorio || k.RegimePrev != 4) Tag(x, "incTrab", p.IncTrab ? "S" : "N");
    x += "</dependente>";
  }
  // The outer test repeats the two inner ones so that the group is opened only when at least one
  // of phone and e-mail will be written.
  if ((k.Fone.size() >= 8 && k.Fone.size() <= 13) || (k.Email.size() >= 6 && k.Email.size() <= 60)) {
    x += "<contato>";
    if (k.Fone.size() >= 8 && k.Fone.size() <= 13) Tag(x, "fonePrinc", k.Fone);
    if (k.Email.size() >= 6 && k.Email.size() <= 60) Tag(x, "emailPrinc", k.Email);
    x += "</contato>";
  }
  return x + "</trabalhador>";
}

// The payroll's salary kinds as eSocial units: 1 month, 2 fortnight,
// 3 week, 4 day, 5 hour, 6 task; none else applies (7).
int UnidadeSalario(int tipo) {
  // The payroll counts from the hour up and eSocial from the month up, so kinds 1 to 5 are
  // mirrored: kind 1, the hour, gives 5 and kind 5, the month, gives 1. Task is 6 in both. An
  // absent kind arrives as 0 and gives 7.
  switch (tipo) {
    case 1: return 5;
    case 2: return 4;
    case 3: return 3;
    case 4: return 2;
    case 5: return 1;
    case 6: return 6;
    default: return 7;
  }
}

// Returns empty text when no salary is registered, so callers can append the result without a
// test.
std::string Remuneracao(const TContrato& k) {
  if (!k.TemSalario) return {};
  std::string x = "<remuneracao>";
  Tag(x, "vrSalFx", Valor2(k.Salario));
  const int und = UnidadeSalario(k.TipoSalario);
  Tag(x, "undSalFixo", std::to_string(und));
  // These two units are not a fixed sum per period of time, so a description goes with them.
  if (und == 6 || und == 7) Tag(x, "dscSalVar", "Salário variável conforme a folha");
  return x + "</remuneracao>";
}

// Experience contracts are of fixed term: to the admission plus the days
// of experience and extension.
std::string Duracao(const TContrato& k, bool comClausula) {
  std::string x = "<duracao>";
  if (k.DiasExperiencia > 0) {
    Tag(x, "tpContr", "2");
    // The admission day is the first day of the term, hence the minus one. Admitted on the 1st
    // with 10 days and an extension of 5, the contract ends on the 15th: 1 + 15 - 1.
    Tag(x, "dtTerm", Dia(IncDay(k.Admissao, k.DiasExperiencia + k.DiasProrrogacao - 1)));
    // S-2200 asks for this tag and S-2206 does not; it belongs to the fixed term only.
    if (comClausula) Tag(x, "clauAssec", "N");
  } else {
    Tag(x, "tpContr", "1");
  }
  return x + "</duracao>";
}

// The inscription type is fixed at 1, the CNPJ, so anything but 14 digits is refused. The message
// names the establishment, because that is where the registration has to be completed.
std::string LocalTrabGeral(const TnTransacaoeSocial& t, const TContrato& k) {
  if (k.InscEstab.size() != 14)
    FaltaCampo(t, QuemE(k), "localTrabGeral/nrInsc", "estabelecimento " + std::to_string(k.Estab));
  std::string x = "<localTrabGeral>";
  Tag(x, "tpInsc", "1");
  Tag(x, "nrInsc", k.InscEstab);
  return x + "</localTrabGeral>";
}

// The working time of the contract's schedule: its weekly hours and its
// description (the schedule does not tell the kind of journey: "other").
// A week of up to 25, 26 or 30 hours is part-time of that limit.
std::string HorContratual(const TContrato& k) {
  // The group is optional here: without a description or weekly minutes, or with more than 99.99
  // hours, it is left out and the event still goes.
  if (k.Escala.empty() || k.MinutosSemana <= 0) return {};
  const double horas = k.MinutosSemana / 60.0;
  if (horas > 99.99) return {};
  std::string x = "<horContratual>";
  Tag(x, "qtdHrsSem", Valor2(horas));
  Tag(x, "tpJornada", "9");
  // The tests run from the lowest limit up, and the codes do not follow that order. 1530 minutes
  // are 25.5 hours and give "3", 1800 minutes are 30 hours and give "2", and 44 hours give "0",
  // not part-time.
  Tag(x, "tmpParc", horas <= 25 ? "1" : horas <= 26 ? "3" : horas <= 30 ? "2" : "0");
  Tag(x, "dscJorn", k.Escala.substr(0, 999));
  return x + "</horContratual>";
}

bool EhAprendiz(const TContrato& k) { return k.Categoria == 103; }

// The inscription kind of an other company's number: 1 CNPJ (14 digits), 2 CPF (11).
const char* TipoInscricao(const std::string& nr) { return nr.size() == 11 ? "2" : "1"; }

// The apprentice's hiring: through an entity when the contracting employer
// is registered (indAprend 2, its inscription), else direct (1; the
// qualifying entity is not registered). The older layouts inform only the
// hiring through an entity (the group is optional of a direct one).
std::string Aprendiz(const TnTransacaoeSocial& t, const TContrato& k, V versao) {
  if (!EhAprendiz(k)) return {};
  const std::string& contratante = k.InscContratanteAprendiz;
  // An empty inscription is allowed and means a direct hiring. One that is present must have the
  // length of a CNPJ or a CPF, since TipoInscricao derives the type from the length alone.
  if (!contratante.empty() && contratante.size() != 14 && contratante.size() != 11)
    FaltaCampo(t, QuemE(k), "aprend/nrInsc", "inscrição do empregador contratante do aprendiz");
  const bool antigo = versao == V::nvlS01_00 || versao == V::nvlS01_01;
  if (antigo && contratante.empty()) return {};
  std::string x = "<aprend>";
  if (!antigo) Tag(x, "indAprend", contratante.empty() ? "1" : "2");
  if (!contratante.empty()) {
    Tag(x, "tpInsc", TipoInscricao(contratante));
    Tag(x, "nrInsc", contratante);
  }
  return x + "</aprend>";
}

// The bond's CLT data shared by S-2200 and S-2206: working-time regime,
// activity, base month and the union's CNPJ.
std::string JornadaSindicato(const TnTransacaoeSocial& t, const TContrato& k) {
  // Returns bare tags with no group of their own; the caller places them inside infoCeletista. The
  // union's CNPJ is required, while a regime outside 1 to 4 becomes 1 and a base month outside 1
  // to 12 is left out.
  if (k.CnpjSindicato.size() != 14) FaltaCampo(t, QuemE(k), "cnpjSindCategProf");
  std::string x;
  Tag(x, "tpRegJor", std::to_string(k.RegimeJornada >= 1 && k.RegimeJornada <= 4 ? k.RegimeJornada : 1));
  Tag(x, "natAtividade", k.Categoria == 102 ? "2" : "1");
  if (k.MesDataBase >= 1 && k.MesDataBase <= 12) Tag(x, "dtBase", std::to_string(k.MesDataBase));
  Tag(x, "cnpjSindCategProf", k.CnpjSindicato);
  return x;
}

// Both tags are optional. An empty result tells Complementares to leave out the enclosing group.
std::string Cargo(const TContrato& k) {
  std::string x;
  if (!k.Cargo.empty()) Tag(x, "nmCargo", k.Cargo.substr(0, 100));
  if (k.Cbo.size() == 6) Tag(x, "CBOCargo", k.Cbo);
  return x;
}

// The event's own date field comes first and the transaction's date stands in for it, so the
// result is the day on which the registration must be read.
TDateTime DataDoEvento(const TnTransacaoeSocial& t, const char* campo) {
  const Variant* v = Campo(t, campo);
  if (v != nullptr && !v->IsClear() && !v->IsNull()) return DateOf(v->AsDateTime());
  return DateOf(t.Data);
}

// The codes of a termination's calculated events (below the informative
// range) with their rubric, reference kind, reference and value: the events
// the termination calculation keeps under the termination row
// (RESCISAOEVENTO); a termination calculated in a period of its own (an
// older recording: RESCISAO.CODIGOPERCALCULO) keeps them in that period.
struct TVerba {
  // Rubrica is the payroll event's code as text. Qtd and Valor are kept as calculated; it is
  // DetVerbas that converts them for the document.
  std::string Rubrica;
  int TipoReferencia = 0, Natureza = 0;
  double Qtd = 0, Valor = 0;
};
// The first query reads the events stored under the termination row. The second runs only when
// that gives nothing and a period is known, so the two sources are not added together. An empty
// result is valid and makes S-2299 leave out the amounts.
std::vector<TVerba> VerbasRescisao(int empresa, int contrato, int complementar, int periodo) {
  std::vector<TVerba> r;
  // Reads either source into the same list, so both SELECTs must give the same five columns in the
  // same order: code, reference kind, reference, value and the event's eSocial code.
  auto ler = [&](const std::string& sql, const Variant& v) {
    auto ds = ExecutarSQL(sql, v);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TVerba x;
      // The rubric code of the S-1010 table: the payroll event's code.
      x.Rubrica = std::to_string(ds->Fields(0)->AsInteger());
      x.TipoReferencia = ds->Fields(1)->IsNull() ? 0 : ds->Fields(1)->AsInteger();
      x.Qtd = ds->Fields(2)->IsNull() ? 0 : ds->Fields(2)->AsFloat();
      x.Valor = ds->Fields(3)->AsFloat();
      x.Natureza = ds->Fields(4)->IsNull() ? 0 : ds->Fields(4)->AsInteger();
      r.push_back(x);
    }
  };
  // Events without a value are left out, and so are those marked with GERARESOCIAL 'N'; a null
  // mark counts as 'S'. The second query applies the same conditions, so a termination gives the
  // same kind of rows from either table.
  ler("SELECT RE.CODIGOEVENTO, EV.REFEREVENTO, RE.REFEREVENTO, RE.VALOREVENTO, EV.CODIGOEVENTOESOCIAL FROM RESCISAOEVENTO RE JOIN EVENTO EV "
      "ON EV.CODIGOEVENTO = RE.CODIGOEVENTO WHERE RE.CODIGOEMPRESA = :E AND RE.CODIGOFUNCCONTR = :C AND "
      "RE.COMPLEMENTAR = :X AND RE.CODIGOEVENTO < 5000 AND RE.VALOREVENTO <> 0 AND COALESCE(EV.GERARESOCIAL, 'S') "
      "<> 'N' ORDER BY RE.CODIGOEVENTO",
      VarArrayOf({empresa, contrato, complementar}));
  if (!r.empty() || periodo == 0) return r;
  ler("SELECT CE.CODIGOEVENTO, EV.REFEREVENTO, CE.REFEREVENTO, CE.VALOREVENTO, EV.CODIGOEVENTOESOCIAL FROM CALCULOEVENTO CE JOIN "
      "EVENTO EV ON EV.CODIGOEVENTO = CE.CODIGOEVENTO WHERE CE.CODIGOEMPRESA = :E AND CE.CODIGOFUNCCONTR = :C AND "
      "CE.CODIGOPERCALCULO = :P AND CE.CODIGOEVENTO < 5000 AND CE.VALOREVENTO <> 0 AND COALESCE(EV.GERARESOCIAL, 'S') "
      "<> 'N' ORDER BY CE.CODIGOEVENTO",
      VarArrayOf({empresa, contrato, periodo}));
  return r;
}

// Takes the configuration with the latest start up to the date. Empty text means there is none;
// S-2299 refuses that when it has amounts to send.
std::string Lotacao(int empresa, int estab, TDateTime data) {
  auto ds = ExecutarSQL(
      "SELECT CODIGOLOTACAO FROM CFGESTABMOXLOTACAO WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S AND COMPETINICIAL <= "
      ":D ORDER BY COMPETINICIAL DESC",
      VarArrayOf({empresa, estab, DataV(data)}));
  return ds->IsEmpty() || ds->Fields(0)->IsNull() ? std::string() : Trim(ds->Fields(0)->AsString());
}

std::string DetVerbas(const TnTransacaoeSocial& t, const std::vector<TVerba>& verbas) {
  std::string x;
  for (const TVerba& v : verbas) {
    x += "<detVerbas>";
    Tag(x, "codRubr", v.Rubrica);
    // Substituto: the company's rubric table register — the table is identified by the company code (as in
    // S-1200).
    Tag(x, "ideTabRubr", std::to_string(t.Empresa));
    // The reference is turned into a quantity or a factor according to its kind and the event's
    // nature. Whichever is not positive gets no tag.
    const TnQuantidadeRubricaeSocial q = QuantidadeRubricaeSocial(v.TipoReferencia, v.Qtd, v.Natureza);
    if (q.Qtd > 0) Tag(x, "qtdRubr", Valor2(q.Qtd));
    if (q.Fator > 0) Tag(x, "fatorRubr", Valor2(q.Fator));
    // The amount goes without its sign: -50 is written as 50.00.
    Tag(x, "vrRubr", Valor2(std::fabs(v.Valor)));
    Tag(x, "indApurIR", "0");
    x += "</detVerbas>";
  }
  return x;
}

// The termination row of the contract (the complementary one the
// transaction names): date, notice, cause's eSocial motive and period.
struct TRescisao {
  // Existe keeps apart a contract without a termination and one whose row has empty columns.
  // S-2299 requires the row, while S-2399 can do without it.
  bool Existe = false;
  TDateTime Data = 0, Aviso = 0;
  int DiasAviso = 0, DiasProjecao = 0, Periodo = 0, Complementar = 0;
  std::string Motivo;
};
TRescisao LerRescisao(const TnTransacaoeSocial& t, int contrato) {
  TRescisao r;
  // When the projection days are null they are the notice days plus the proportional ones: 30 and
  // 6 give 36. The LEFT JOIN keeps a termination whose cause has no row; its motive is then empty.
  auto ds = ExecutarSQL(
      "SELECT R.DATARESC, R.DATAAVISOPREVIO, R.DIASAVISOPREVIO, COALESCE(R.DIASPROJECAOAVISO, "
      "COALESCE(R.DIASAVISOPREVIO, 0) + COALESCE(R.DIASAVISOPREVIOPROP, 0)), R.CODIGOPERCALCULO, "
      "C.CODIGOMOTIVODESLIG FROM RESCISAO R LEFT JOIN CAUSADEMISSAO C ON C.CODIGOCAUSA = R.CODIGOCAUSA WHERE "
      "R.CODIGOEMPRESA = :E AND R.CODIGOFUNCCONTR = :C AND R.COMPLEMENTAR = :X",
      VarArrayOf({t.Empresa, contrato, CampoInt(t, "COMPLEMENTAR", 0)}));
  // Set before the early return, so the number is right even when no row is found.
  r.Complementar = CampoInt(t, "COMPLEMENTAR", 0);
  if (ds->IsEmpty()) return r;
  r.Existe = true;
  r.Data = Data(*ds, 0);
  r.Aviso = Data(*ds, 1);
  r.DiasAviso = Inteiro(*ds, 2);
  r.DiasProjecao = Inteiro(*ds, 3);
  r.Periodo = Inteiro(*ds, 4);
  r.Motivo = Digitos(Texto(*ds, 5));
  return r;
}

}  // namespace

// --- S-2190 -----------------------------------------------------------------------

std::string MontarXMLS2190(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  // This macro declares `versao` and, for a 2.x layout, returns the minimal document from this
  // function. Because a return is hidden in it, it stands before the checks and queries, which
  // serve the S-1.x layouts.
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const int contrato = CampoInt(t, "CODIGOFUNCCONTR", 0);
  std::string cpf = Digitos(CampoTexto(t, "CPFFUNC"));
  std::string matricula = CampoTexto(t, "MATRICULAESOCIAL");
  // A preliminary registration not yet a contract keeps its own row.
  auto ds = ExecutarSQL(
      "SELECT P.DATANASC, F.DATAADM, COALESCE(F.CATEGESOCIAL, TC.CATEGESOCIAL), P.CPFFUNC, F.MATRICULAESOCIAL FROM "
      "FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA LEFT JOIN TIPOCONTRATO TC ON "
      "TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C "
      "UNION ALL SELECT (SELECT MAX(P.DATANASC) FROM FUNCPESSOA P WHERE P.CPFFUNC = PRE.CPFFUNC), PRE.DATAADM, "
      "TC.CATEGESOCIAL, PRE.CPFFUNC, PRE.MATRICULAESOCIAL FROM FUNCCONTRATOPRE PRE LEFT JOIN TIPOCONTRATO TC ON "
      "TC.CODIGOTIPOCONTR = PRE.CODIGOTIPOCONTR WHERE PRE.CODIGOEMPRESA = :E2 AND PRE.CODIGOFUNCCONTR = :C2",
      VarArrayOf({t.Empresa, contrato, t.Empresa, contrato}));
  // The query joins both sources, contracts and preliminary registrations, so an empty result
  // means the code is in neither.
  if (ds->IsEmpty())
    throw Exception("Evento S-2190 da empresa " + std::to_string(t.Empresa) + ": contrato " + std::to_string(contrato) +
                    " não encontrado.");
  // The CPF and registration number sent with the transaction come first; the stored ones fill in
  // only when those are empty.
  if (cpf.empty()) cpf = Digitos(Texto(*ds, 3));
  if (matricula.empty()) matricula = Texto(*ds, 4);
  if (cpf.size() != 11) FaltaCampo(t, cpf, "cpfTrab");
  if (Data(*ds, 0) == 0) FaltaCampo(t, cpf, "dtNascto");
  // Without a registered admission the transaction's date is used, so this field, unlike the birth
  // date, is not refused.
  const TDateTime admissao = Data(*ds, 1) != 0 ? Data(*ds, 1) : DateOf(t.Data);
  if (matricula.empty()) FaltaCampo(t, cpf, "matricula");
  const int categoria = Inteiro(*ds, 2);
  if (categoria < 100) FaltaCampo(t, cpf, "codCateg");
  std::string x = Inicio(c, versao);
  x += "<infoRegPrelim>";
  Tag(x, "cpfTrab", cpf);
  Tag(x, "dtNascto", Dia(Data(*ds, 0)));
  Tag(x, "dtAdm", Dia(admissao));
  Tag(x, "matricula", matricula);
  Tag(x, "codCateg", std::to_string(categoria));
  x += "</infoRegPrelim>";
  return x + Fechamento(c);
}

// --- S-2200 -----------------------------------------------------------------------

std::string MontarXMLS2200(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  // The histories are read as of the transaction's date, which LerContrato raises to the admission
  // when it is earlier.
  const TContrato k = LerContrato(t, ContratoDe(t), DateOf(t.Data));
  const std::string quem = QuemE(k);
  ExigirMatricula(t, k);
  ExigirCategoria(t, k);
  // The admission also feeds cadIni and the end of a fixed term, so the document cannot be built
  // without it.
  if (k.Admissao == 0) FaltaCampo(t, quem, "dtAdm");
  std::string x = Inicio(c, versao);
  x += Trabalhador(t, k, versao, false);
  x += "<vinculo>";
  Tag(x, "matricula", k.Matricula);
  // The bond is written as a CLT one (infoCeletista); its social security regime as registered.
  Tag(x, "tpRegTrab", "1");
  Tag(x, "tpRegPrev", std::to_string(k.RegimePrev));
  Tag(x, "cadIni", CadastroInicial(t, k.Admissao));
  x += "<infoRegimeTrab><infoCeletista>";
  Tag(x, "dtAdm", Dia(k.Admissao));
  // An admission type outside 1 to 7, such as the 0 of a contract with no work place row, is
  // written as 1.
  Tag(x, "tpAdmissao", std::to_string(k.TipoAdmissao >= 1 && k.TipoAdmissao <= 7 ? k.TipoAdmissao : 1));
  Tag(x, "indAdmissao", "1");
  x += JornadaSindicato(t, k);
  // The FGTS option group belongs to S-1.0 and S-1.1 only, and needs both the flag and its date.
  if (k.OptanteFGTS && k.OpcaoFGTS != 0 && (versao == V::nvlS01_00 || versao == V::nvlS01_01)) {
    x += "<FGTS>";
    Tag(x, "dtOpcFGTS", Dia(k.OpcaoFGTS));
    x += "</FGTS>";
  }
  x += Aprendiz(t, k, versao);
  x += "</infoCeletista></infoRegimeTrab>";
  x += "<infoContrato>";
  x += Cargo(k);
  Tag(x, "codCateg", std::to_string(k.Categoria));
  x += Remuneracao(k);
  x += Duracao(k, true);
  x += "<localTrabalho>" + LocalTrabGeral(t, k) + "</localTrabalho>";
  x += HorContratual(k);
  x += "</infoContrato>";
  // The initial load of a bond already ended before the company's eSocial
  // start carries its end; a later one goes as S-2299.
  if (t.Operacao == Op::ntoCargaInicial && k.Demissao != 0 && k.Demissao < InicioeSocial(t.Empresa)) {
    // A company without an eSocial configuration has start 0, which no termination precedes, so
    // the end is then not written.
    x += "<desligamento>";
    Tag(x, "dtDeslig", Dia(k.Demissao));
    x += "</desligamento>";
  }
  x += "</vinculo>";
  return x + Fechamento(c);
}

// --- S-2206 -----------------------------------------------------------------------

std::string MontarXMLS2206(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  // The contract is read as of the alteration date, so the event shows the conditions in force on
  // that day, even if newer ones are registered.
  const TDateTime data = DataDoEvento(t, "DATAALTERACAO");
  const TContrato k = LerContrato(t, ContratoDe(t), data);
  ExigirCpf(t, k);
  ExigirMatricula(t, k);
  ExigirCategoria(t, k);
  std::string x = Inicio(c, versao);
  x += "<ideVinculo>";
  Tag(x, "cpfTrab", k.Cpf);
  Tag(x, "matricula", k.Matricula);
  x += "</ideVinculo><altContratual>";
  Tag(x, "dtAlteracao", Dia(data));
  x += "<vinculo>";
  Tag(x, "tpRegPrev", std::to_string(k.RegimePrev));
  x += "<infoRegimeTrab><infoCeletista>" + JornadaSindicato(t, k) + Aprendiz(t, k, versao) +
       "</infoCeletista></infoRegimeTrab>";
  x += "<infoContrato>";
  // The whole contract is written again as it stands on the date, not just the part that changed,
  // through the same functions as in S-2200.
  x += Cargo(k);
  Tag(x, "codCateg", std::to_string(k.Categoria));
  x += Remuneracao(k);
  x += Duracao(k, false);
  x += "<localTrabalho>" + LocalTrabGeral(t, k) + "</localTrabalho>";
  x += HorContratual(k);
  x += "</infoContrato></vinculo></altContratual>";
  return x + Fechamento(c);
}

// --- S-2230 -----------------------------------------------------------------------

std::string MontarXMLS2230(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  // The steps depend on each other: first the leave's start is found, then the contract and the
  // leave on that day, then the leave's end, and only then is the text written.
  const int contrato = ContratoDe(t);
  // A leave's end rectifies the leave's transaction, whose date is the start.
  const bool fim = t.TransacaoRetificada != 0 && t.Operacao == Op::ntoRetificacao;
  TDateTime inicio = DateOf(t.Data);
  // (the first of a chain of rectifications: an end's own date is the end)
  std::int64_t raiz = fim ? t.TransacaoRetificada : 0;
  // Climbs from one rectification to the one before: if C rectifies B and B rectifies A, the start
  // is A's date. The limit of 100 steps ends the walk even if the links form a circle.
  for (int i = 0; raiz != 0 && i < 100; ++i) {
    auto ds = ExecutarSQL(
        "SELECT DATA, OPERACAO, CODIGOESOCIALTRANSACAORETIF FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E "
        "AND "
        "CODIGOESOCIALTRANSACAO = :C",
        VarArrayOf({t.Empresa, static_cast<long long>(raiz)}));
    // When the earlier transaction is not stored, the start stays at this transaction's own date.
    if (ds->IsEmpty()) break;
    if (ds->Fields(1)->AsInteger() == static_cast<int>(Op::ntoRetificacao) && !ds->Fields(2)->IsNull()) {
      raiz = ds->Fields(2)->AsLargeInt();
      continue;
    }
    if (!ds->Fields(0)->IsNull()) inicio = DateOf(ds->Fields(0)->AsDateTime());
    break;
  }
  const TContrato k = LerContrato(t, contrato, inicio);
  ExigirCpf(t, k);
  // The leave that starts on the date, else the one in course on it.
  auto af = ExecutarSQL(
      "SELECT A.DATAAFAST, A.DATATERMINO, S.AFASTAMENTOESOCIAL, A.AFASTAMENTODECORRENTEMOTANT, "
      "A.TIPOACIDENTETRANSITO FROM AFASTAMENTO A LEFT JOIN SITUACAO S ON S.CODIGOSIT = "
      "A.CODIGOSIT WHERE A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR = :C AND A.DATAAFAST <= :D AND (A.DATATERMINO IS "
      "NULL OR A.DATATERMINO >= :D2) ORDER BY A.DATAAFAST DESC, A.SEQ DESC",
      VarArrayOf({t.Empresa, contrato, DataV(inicio), DataV(inicio)}));
  // The rows are ordered by newest start and then highest SEQ, so the first one is the leave
  // meant. An end event finds its leave through the start found above.
  if (af->IsEmpty()) FaltaCampo(t, QuemE(k), "iniAfastamento", "nenhum afastamento em " + FormatDateTime("dd/mm/yyyy", inicio));
  // An absent code is padded to "00" as well, so one test refuses both the absent and the zero
  // motive.
  const std::string motivo = Zeros(Digitos(Texto(*af, 2)), 2);
  if (motivo == "00") FaltaCampo(t, QuemE(k), "codMotAfast", "situação do afastamento sem código do eSocial");
  // For an end event the transaction's date is itself the last day. Otherwise the registered end
  // is used, with 0 for a leave still open.
  TDateTime termino = fim ? DateOf(t.Data) : Data(*af, 1);
  // The leaves that go on, each the next day, with the same motive (the
  // benefit after the employer's first 15 days of a sickness) are this one:
  // eSocial takes one leave from its first day to its last.
  for (int i = 0; !fim && termino != 0 && i < 100; ++i) {
    // A leave that ends on the 15th is followed by one that starts on the 16th; if that one ends
    // on the 30th, the search goes on from the 31st. The motive is passed as stored, not padded,
    // since it is compared with the column. The limit of 100 bounds the chain.
    auto seguinte = ExecutarSQL(
        "SELECT A.DATATERMINO FROM AFASTAMENTO A JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT WHERE "
        "A.CODIGOEMPRESA = :E AND A.CODIGOFUNCCONTR = :C AND A.DATAAFAST = :D AND S.AFASTAMENTOESOCIAL = :M",
        VarArrayOf({t.Empresa, contrato, DataV(termino + 1), Texto(*af, 2)}));
    if (seguinte->IsEmpty()) break;
    // A following leave with no end makes the whole leave open: 0 stops the loop and no end group
    // is written.
    termino = seguinte->Fields(0)->IsNull() ? 0 : DateOf(seguinte->Fields(0)->AsDateTime());
  }
  std::string x = Inicio(c, versao);
  x += "<ideVinculo>";
  Tag(x, "cpfTrab", k.Cpf);
  // Without a registration number the worker is identified by category, as in IdeTrabSemVinculo.
  if (!k.Matricula.empty())
    Tag(x, "matricula", k.Matricula);
  else
    Tag(x, "codCateg", std::to_string(k.Categoria));
  x += "</ideVinculo><infoAfastamento>";
  x += "<iniAfastamento>";
  // The start comes from the leave's row. It may lie before the transaction's date when the leave
  // found was already in course.
  Tag(x, "dtIniAfast", Dia(Data(*af, 0)));
  Tag(x, "codMotAfast", motivo);
  // Sickness (01, 03): whether it continues an earlier leave of the same
  // illness, and the traffic accident kind, when the leave says so.
  if (motivo == "01" || motivo == "03") {
    const std::string mesmo = Texto(*af, 3);
    // Nothing recorded leaves the tag out; any recorded value other than "1" or "S" is written as
    // N.
    if (!mesmo.empty()) Tag(x, "infoMesmoMtv", mesmo == "1" || mesmo == "S" ? "S" : "N");
    const std::string transito = Texto(*af, 4);
    if (transito == "1" || transito == "2" || transito == "3") Tag(x, "tpAcidTransito", transito);
  }
  // A vacation of a CLT bond from 19/07/2021 on names its acquisition
  // period (eSocial refuses it without): that of the vacation receipt whose
  // enjoyment holds the leave's start.
  const int categ = k.Categoria;
  // Categories 100 to 199 count as CLT bonds, and so do the listed ones from the other ranges. It
  // decides only whether a vacation needs its acquisition period.
  const bool celetista =
      (categ >= 100 && categ < 200) ||
      std::set<int>{301, 302, 303, 304, 306, 307, 309, 310, 312, 401, 410}.count(categ) > 0;
  const TDateTime inicioAfast = DateOf(Data(*af, 0));
  if (motivo == "15" && celetista && inicioAfast >= EncodeDate(2021, 7, 19)) {
    // The receipt is chosen by the days of enjoyment, which must hold the leave's start. Its
    // DATAINICIAL is the start of the acquisition period, and the join with PERIODOAQUIS supplies
    // the end. If several match, the one whose enjoyment starts latest wins.
    auto pa = ExecutarSQL(
        "SELECT R.DATAINICIAL, P.DATAFINAL FROM RECIBOFERIAS R JOIN PERIODOAQUIS P ON P.CODIGOEMPRESA = "
        "R.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND P.DATAINICIAL = R.DATAINICIAL WHERE "
        "R.CODIGOEMPRESA = :E AND R.CODIGOFUNCCONTR = :C AND R.DATAINICIALFERIAS <= :D AND "
        "R.DATAFINALFERIAS >= :D2 ORDER BY R.DATAINICIALFERIAS DESC, R.SEQRECIBOFERIAS",
        VarArrayOf({t.Empresa, contrato, DataV(inicioAfast), DataV(inicioAfast)}));
    // Without both dates the event is refused here, with the leave's date in the message, rather
    // than sent without the group.
    if (pa->IsEmpty() || pa->Fields(0)->IsNull() || pa->Fields(1)->IsNull())
      FaltaCampo(t, QuemE(k), "perAquis",
                 "nenhum recibo de férias com período aquisitivo cobre o afastamento de " +
                     FormatDateTime("dd/mm/yyyy", inicioAfast));
    x += "<perAquis>";
    Tag(x, "dtInicio", Dia(pa->Fields(0)->AsDateTime()));
    Tag(x, "dtFim", Dia(pa->Fields(1)->AsDateTime()));
    x += "</perAquis>";
  }
  x += "</iniAfastamento>";
  // A registered end is written only once it has passed: a leave that ends today or later goes as
  // open. An end event writes its date whatever today is.
  if (termino != 0 && (fim || termino < DateOf(Now()))) {
    x += "<fimAfastamento>";
    Tag(x, "dtTermAfast", Dia(termino));
    x += "</fimAfastamento>";
  }
  x += "</infoAfastamento>";
  return x + Fechamento(c);
}

// --- S-2240 -----------------------------------------------------------------------

std::string MontarXMLS2240(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  (void)versao;
  // The contract is read only so that the message can name the worker. FaltaCampo does not return,
  // which is why the function needs no return after it.
  const TContrato k = LerContrato(t, ContratoDe(t), DataDoEvento(t, "DATAINICIO"));
  // Substituto: the work environments and their harmful agents of the occupational-health registration — no
  // harmful-agent rows.
  FaltaCampo(t, QuemE(k), "infoExpRisco/infoAmb", "a folha não guarda os ambientes e agentes nocivos");
}

// This builder does not settle a layout first, so the refusal applies to the 2.x layouts too.
std::string MontarXMLS2260(const TnContextoXMLeSocial& c) {
  throw Exception("Evento S-2260 da empresa " + std::to_string(c.Transacao->Empresa) +
                  ": os leiautes S-1.0 a S-1.3 do eSocial não têm o evento S-2260; a convocação do intermitente "
                  "não é informada ao eSocial.");
}

// --- S-2299 -----------------------------------------------------------------------

std::string MontarXMLS2299(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const int contrato = ContratoDe(t);
  // The termination is read before the contract because its date decides which history rows are in
  // force. Its absence is reported only further down, once the worker can be named.
  const TRescisao r = LerRescisao(t, contrato);
  const TDateTime data = r.Existe && r.Data != 0 ? r.Data : DateOf(t.Data);
  const TContrato k = LerContrato(t, contrato, data);
  const std::string quem = QuemE(k);
  ExigirCpf(t, k);
  ExigirMatricula(t, k);
  if (!r.Existe) FaltaCampo(t, quem, "infoDeslig", "o contrato não tem rescisão");
  if (r.Motivo.empty()) FaltaCampo(t, quem, "mtvDeslig", "causa da rescisão sem motivo do eSocial");
  std::string x = Inicio(c, versao);
  x += "<ideVinculo>";
  Tag(x, "cpfTrab", k.Cpf);
  Tag(x, "matricula", k.Matricula);
  x += "</ideVinculo><infoDeslig>";
  Tag(x, "mtvDeslig", Zeros(r.Motivo, 2));
  Tag(x, "dtDeslig", Dia(data));
  // A worked notice starts before the termination; a paid one projects it.
  if (r.Aviso != 0 && r.Aviso < data) Tag(x, "dtAvPrv", Dia(r.Aviso));
  // Notice counts as paid when it has days and no notice date before the termination. With 30 days
  // and a notice given on the day of termination the answer is S; given ten days earlier it was
  // worked, and the answer is N.
  const bool indenizado = r.DiasAviso > 0 && !(r.Aviso != 0 && r.Aviso < data);
  Tag(x, "indPagtoAPI", indenizado ? "S" : "N");
  // The projection counts from the day after the termination, so no day is taken off here as in
  // Duracao: the 1st plus 10 days gives the 11th.
  if (indenizado && r.DiasProjecao > 0) Tag(x, "dtProjFimAPI", Dia(IncDay(data, r.DiasProjecao)));
  const auto verbas = VerbasRescisao(t.Empresa, contrato, r.Complementar, r.Periodo);
  // The establishment and its codLotacao are needed only to place the amounts, so they are checked
  // only when there are amounts.
  if (!verbas.empty()) {
    if (k.InscEstab.size() != 14) FaltaCampo(t, quem, "ideEstabLot/nrInsc", "estabelecimento " + std::to_string(k.Estab));
    const std::string lotacao = Lotacao(t.Empresa, k.Estab, data);
    if (lotacao.empty()) FaltaCampo(t, quem, "codLotacao", "estabelecimento " + std::to_string(k.Estab));
    x += "<verbasResc><dmDev>";
    Tag(x, "ideDmDev", IdeDmDevRescisao(t.Empresa, contrato, r.Complementar, r.Periodo));
    x += "<infoPerApur><ideEstabLot>";
    Tag(x, "tpInsc", "1");
    Tag(x, "nrInsc", k.InscEstab);
    Tag(x, "codLotacao", lotacao);
    x += DetVerbas(t, verbas);
    // required of a worker of the general regime (the bond's, see S-2200)
    x += InfoAgNocivo(t.Empresa, contrato, data);
    x += "</ideEstabLot></infoPerApur></dmDev></verbasResc>";
  }
  x += "</infoDeslig>";
  return x + Fechamento(c);
}

// --- S-2300 -----------------------------------------------------------------------

namespace {
// The registration number is optional for a worker without bond, and the category takes its place.
// S-2306 and S-2399 both check the category first, so the fallback has a valid value.
std::string IdeTrabSemVinculo(const TContrato& k) {
  std::string x = "<ideTrabSemVinculo>";
  Tag(x, "cpfTrab", k.Cpf);
  if (!k.Matricula.empty())
    Tag(x, "matricula", k.Matricula);
  else
    Tag(x, "codCateg", std::to_string(k.Categoria));
  return x + "</ideTrabSemVinculo>";
}
// Nothing is written when neither job nor salary is registered, so that no empty group appears.
std::string Complementares(const TContrato& k) {
  std::string x;
  const std::string cargo = Cargo(k);
  if (!cargo.empty()) x += "<cargoFuncao>" + cargo + "</cargoFuncao>";
  x += Remuneracao(k);
  return x.empty() ? x : "<infoComplementares>" + x + "</infoComplementares>";
}
}  // namespace

// The CPF is checked inside Trabalhador, which is why there is no call of ExigirCpf here as in
// S-2306 and S-2399.
std::string MontarXMLS2300(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const TContrato k = LerContrato(t, ContratoDe(t), DateOf(t.Data));
  ExigirCategoria(t, k);
  if (k.Admissao == 0) FaltaCampo(t, QuemE(k), "dtInicio");
  std::string x = Inicio(c, versao);
  x += Trabalhador(t, k, versao, true);
  x += "<infoTSVInicio>";
  Tag(x, "cadIni", CadastroInicial(t, k.Admissao));
  if (!k.Matricula.empty()) Tag(x, "matricula", k.Matricula);
  Tag(x, "codCateg", std::to_string(k.Categoria));
  Tag(x, "dtInicio", Dia(k.Admissao));
  x += Complementares(k);
  x += "</infoTSVInicio>";
  return x + Fechamento(c);
}

// --- S-2306 -----------------------------------------------------------------------

std::string MontarXMLS2306(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  // As in S-2206, the registration is read on the alteration date and all the complementary data
  // go, changed or not.
  const TDateTime data = DataDoEvento(t, "DATAALTERACAO");
  const TContrato k = LerContrato(t, ContratoDe(t), data);
  ExigirCpf(t, k);
  ExigirCategoria(t, k);
  std::string x = Inicio(c, versao);
  x += IdeTrabSemVinculo(k);
  x += "<infoTSVAlteracao>";
  Tag(x, "dtAlteracao", Dia(data));
  x += Complementares(k);
  x += "</infoTSVAlteracao>";
  return x + Fechamento(c);
}

// --- S-2399 -----------------------------------------------------------------------

std::string MontarXMLS2399(const TnContextoXMLeSocial& c) {
  const TnTransacaoeSocial& t = *c.Transacao;
  FOLHA_LEIAUTE_OU_MINIMO(c, versao);
  const int contrato = ContratoDe(t);
  const TRescisao r = LerRescisao(t, contrato);
  // A worker without bond may end without a termination row. The transaction's date is then the
  // end, and the event goes without a motive.
  const TDateTime data = r.Existe && r.Data != 0 ? r.Data : DateOf(t.Data);
  const TContrato k = LerContrato(t, contrato, data);
  ExigirCpf(t, k);
  ExigirCategoria(t, k);
  std::string x = Inicio(c, versao);
  x += IdeTrabSemVinculo(k);
  x += "<infoTSVTermino>";
  Tag(x, "dtTerm", Dia(data));
  static const char* kMotivos[] = {"01", "02", "03", "04", "05", "06", "07", "99"};
  const std::string motivo = r.Motivo.empty() ? std::string() : Zeros(r.Motivo, 2);
  // The motive is written only if it is one of the listed codes: "1" is padded to "01" and
  // written, while any other gives no tag and no error. Each code appears once in the list, so the
  // tag cannot be repeated.
  for (const char* m : kMotivos)
    if (motivo == m) Tag(x, "mtvDesligTSV", motivo);
  x += "</infoTSVTermino>";
  return x + Fechamento(c);
}

// Ties each event code to its builder. A new builder takes effect only once it has a line here.
void RegistrarMontadoresXMLNaoPeriodicoseSocial() {
  RegistrarMontadorXMLeSocial("S-2190", MontarXMLS2190);
  RegistrarMontadorXMLeSocial("S-2200", MontarXMLS2200);
  RegistrarMontadorXMLeSocial("S-2206", MontarXMLS2206);
  RegistrarMontadorXMLeSocial("S-2230", MontarXMLS2230);
  RegistrarMontadorXMLeSocial("S-2240", MontarXMLS2240);
  RegistrarMontadorXMLeSocial("S-2260", MontarXMLS2260);
  RegistrarMontadorXMLeSocial("S-2299", MontarXMLS2299);
  RegistrarMontadorXMLeSocial("S-2300", MontarXMLS2300);
  RegistrarMontadorXMLeSocial("S-2306", MontarXMLS2306);
  RegistrarMontadorXMLeSocial("S-2399", MontarXMLS2399);
}

namespace {
// Initialising this constant makes the registration run while the program loads, with no explicit
// call; the comma operator drops the void result and leaves true. The registry behind
// RegistrarMontadorXMLeSocial therefore has to be usable during static initialisation, before
// main.
const bool kRegistrados = (RegistrarMontadoresXMLNaoPeriodicoseSocial(), true);
}

}  // namespace pl
