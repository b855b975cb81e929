// The generation of a percentage adjustment batch: by salary bands, by a
// fixed salary, by the bands' values, and the removal of the salary rows of
// an alteration date. Every draft row of a run is written in one transaction.
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "staffdesk/salaryadjust/LeituraReajuste.h"
#include "staffdesk/salaryadjust/NormativoReajuste.h"
#include "staffdesk/salaryadjust/ReajustePercentualRegras.h"
#include "staffdesk/salaryadjust/ReajusteSalarioRegras.h"
#include "staffdesk/salaryhistory/nMoxDPLancSalario.h"
#include "staffdesk/salaryhistory/nMoxDpTabSalPerc.h"
#include "staffdesk/salaryhistory/nMoxTabSalPercSQL.h"

using namespace pl;

namespace staffdesk {

namespace {

// A parameter that is empty or not a number gives the default, so each caller states its own
// fallback, such as 1 for OndeAtu and 0 for Arredondar.
int Inteiro(std::string_view texto, int padrao) { return StrToIntDef(Trim(texto), padrao); }
int Int(const TnClientDataSet& ds, std::string_view campo) { return CampoInt(ds, campo); }
double Num(const TnClientDataSet& ds, std::string_view campo) { return CampoNum(ds, campo); }
TDateTime Dt(const TnClientDataSet& ds, std::string_view campo) { return CampoData(ds, campo); }
// An empty date (0) matches no month, so a contract with no dismissal date is not taken for one
// dismissed in the month. 05/03 and 20/03 of one year both reduce to 01/03 and match.
bool MesmoMes(TDateTime a, TDateTime b) { return a > 0 && StartOfTheMonth(a) == StartOfTheMonth(b); }
constexpr int kTituloAviso = 5;  // ntMsgConfirmacao

}  // namespace

// --- what every type reads ---------------------------------------------------------------------

std::string TnMoxDpTabSalPerc::FiltroFuncionario() const {
  // ExecutarGeracao makes the same call for FuncionariosReajuste, which keeps the contract cursor
  // and the salary cursor on the same companies.
  const std::string empresas =
      EmpresasGrupoCalculo(Inteiro(Param("CodigoGrupoProc"), 0), Trim(Param("Empresas")));
  // The conditions are joined as plain text after an existing WHERE clause, so each one brings its
  // own AND. The prefixes FS, FL, FSI, F, FC and FE are aliases that every query given this filter
  // must define, as the selections, Historico and RemoverDados do.
  std::string r = FilterInterval("FS.CodigoEmpresa", empresas);
  if (!Trim(Param("Funcs")).empty()) r += FilterInterval("FS.CodigoFuncContr", Trim(Param("Funcs")));
  if (!Trim(Param("Estabs")).empty() || !Trim(Param("Organs")).empty())
    r += FilterInterval("FL.CodigoEstab", Trim(Param("Estabs"))) +
         FilterInterval("FL.ClassifOrgan", Trim(Param("Organs")), tiString) + "\r\n";
  const std::pair<const char*, const char*> outros[] = {{"FSI.CodigoSind", "Sinds"},
                                                         {"F.CodigoTipoContr", "TiposContrs"},
                                                         {"FC.CodigoCargo", "pCodigoCargo"},
                                                         {"FE.CodigoEscala", "pCodigoEscala"}};
  for (const auto& [coluna, alias] : outros)
    if (!Trim(Param(alias)).empty()) r += FilterInterval(coluna, Trim(Param(alias))) + " ";
  return r;
}

// Fills the ordered list and the set from the same rows. Both must be loaded before a run: with
// them empty, every class type counts as not selected and Remover deletes no class value.
void TnMoxDpTabSalPerc::CarregarFuncContratoProf() {
  FCurFuncContratoProf.clear();
  FTiposAulaSelecionados.clear();
  auto ds = ExecutarSQL(TnMoxTabSalPercSQL::FuncContratoProf(
      FilterInterval("FC.CodigoEmpresa", Trim(Param("Empresas"))) +
      FilterInterval("FC.CodigoFuncContr", Trim(Param("Funcs"))) +
      FilterInterval("FCP.CodigoProfTipoAula", Trim(Param("pCodigoProfTipoAula")))));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int e = Int(*ds, "CODIGOEMPRESA"), c = Int(*ds, "CODIGOFUNCCONTR"), t = Int(*ds, "CODIGOPROFTIPOAULA");
    FCurFuncContratoProf.emplace_back(e, c, t, Trim(ds->FieldByName("DESCRPROFTIPOAULA")->AsString()));
    FTiposAulaSelecionados.insert({e, c, t});
  }
}

// A search through the loaded list. Type 3 with the description "Reforco" gives "3 Reforco", and
// with an empty description just "3". A row without a class type arrives with 0.
std::string TnMoxDpTabSalPerc::DescricaoTipoAula(int empresa, int contrato, int tipoAula) const {
  for (const auto& [e, c, t, d] : FCurFuncContratoProf)
    if (e == empresa && c == contrato && t == tipoAula) return Trim(IntToStr(t) + " " + d);
  return {};
}

bool TnMoxDpTabSalPerc::TipoAulaSelecionado(int empresa, int contrato, int tipoAula) const {
  return FTiposAulaSelecionados.count({empresa, contrato, tipoAula}) > 0;
}

std::vector<TnFaixaSalarial> TnMoxDpTabSalPerc::LerFaixas() const {
  std::vector<TnFaixaSalarial> r;
  // Walking the grid moves its cursor, which a const dataset does not allow, hence the cast. The
  // cursor is left at the end of the grid.
  auto& f = const_cast<TnClientDataSet&>(faixas_);
  if (!f.Active()) return r;
  // The values fill TnFaixaSalarial by position, so their order must follow its fields. The bands
  // keep the grid's order, and Reajustar derives the band number in a refusal from it.
  for (f.First(); !f.Eof(); f.Next())
    r.push_back({Num(f, "Inicial"), Num(f, "Final"), Num(f, "PercSal"), Num(f, "ValorSal"), Num(f, "PercCompl"),
                 Num(f, "ValorCompl"), Num(f, "PercAntec"), Num(f, "ValorAntec")});
  return r;
}

bool TnMoxDpTabSalPerc::ContratoForaDoReajuste(int empresa, int contrato) {
  // A contract that the employee cursor does not hold cannot have its dates checked, so it is left
  // out. FindKey also places the cursor on the row whose admission and dismissal dates are read
  // next.
  if (!FcurFuncionario->FindKey({empresa, contrato})) return true;
  if (Inteiro(Param("Admitido"), 1) == 0 && MesmoMes(Dt(*FcurFuncionario, "DATAADM"), FDtInicial)) return true;
  if (Inteiro(Param("Demitido"), 1) == 0 && MesmoMes(Dt(*FcurFuncionario, "DATADEM"), FDtInicial)) return true;
  bool naData = false, depois = false;
  if (FCurHistorico->FindKey({empresa, contrato}))
    for (; !FCurHistorico->Eof() && Int(*FCurHistorico, "CODIGOEMPRESA") == empresa &&
           Int(*FCurHistorico, "CODIGOFUNCCONTR") == contrato;
         FCurHistorico->Next()) {
      // With an alteration date of 01/05 and today 20/06, a row of 01/05 sets naData, one of 10/06
      // sets depois, and one of 01/09 sets neither, because it is still in the future. The loop
      // relies on the index set in ExecutarGeracao, which keeps a contract's rows together.
      const TDateTime d = Dt(*FCurHistorico, "DATAINICIAL");
      if (d == FDtInicial) naData = true;
      else if (d > FDtInicial && d <= Now()) depois = true;
    }
  // A row on the date itself decides first: the contract is left out with an error notice, and
  // later history is not reported for it.
  if (naData) {
    FnAviso.AddTituloMensagem(
        "Substituir por faixas: Funcionários não substituídos por já possuirem histórico na data informada.",
        kTituloAviso);
    FnAviso.AddErro("", empresa, contrato);
    return true;
  }
  // Later history only adds a notice; the contract still goes through the adjustment.
  if (depois) {
    FnAviso.AddTituloMensagem(
        "Substituir por faixas: Funcionários substituídos e que possuem histórico em data superior a data informada.",
        kTituloAviso);
    FnAviso.AddAviso("", empresa, contrato);
  }
  return false;
}

double TnMoxDpTabSalPerc::PisoDoContrato(int empresa, int contrato, int tipoSalario) {
  // The employee cursor is loaded for types 1 and 3 only, so Substituir (type 2) has no cursor to
  // call this with.
  return PisoNormativoContrato(*FcurFuncionario, empresa, contrato, FDtInicial, tipoSalario);
}

// --- draft rows and counts -----------------------------------------------------------------------

void TnMoxDpTabSalPerc::GravarRascunhoLinha(const TnClientDataSet& r, double percentual, double salario,
                                            double antecipacao, double complemento) {
  const int empresa = Int(r, "CODIGOEMPRESA"), contrato = Int(r, "CODIGOFUNCCONTR");
  const int tipoAula = Int(r, "CODIGOPROFTIPOAULA");
  // A contract that FListaSeq does not list at this date gets sequence 1; otherwise the listed
  // number is used.
  int seq = 1;
  if (FListaSeq->FindKey({empresa, contrato, Variant::FromDate(FDtInicial)}))
    seq = FListaSeq->FieldByName("SEQUENCIAL")->AsInteger();
  const Variant efeito =
      Trim(Param("pDataEfeito")).empty() ? Variant::Null() : Variant::FromDate(Item("pDataEfeito").GetAsDate());
  // The row only waits in memory here; ExecutarGeracao writes them all in one batch. The 21 values
  // are bound by position and must keep the order of InsertReajusteSalConfLote. For a class type
  // the previous salary is its class value, because the new salary of that row is a class value
  // too.
  FLinhas.push_back({0, FCodigoReajusteSalConf, empresa, Int(r, "CODIGOESTAB"), contrato, Variant::FromDate(FDtInicial),
                     Int(r, "TIPOSALARIO"), tipoAula > 0 ? Num(r, "VALORAULA") : Num(r, "VALORSAL"), Num(r, "ANTECSAL"),
                     Num(r, "COMPLSAL"), percentual, salario, antecipacao, complemento, tipoAula, 1,
                     nDMConexao() ? nDMConexao()->CodigoUsuario() : 0, FCodigoMotivo, 1, seq, efeito});
  Contar(empresa, false);
}

void TnMoxDpTabSalPerc::GravarSimulacao(const TnClientDataSet& r, const TnValoresSalario& n, double percentual,
                                        bool novoContrato) {
  // Both inserts below use this one number, which ties the class values to their salary row
  // through SEQFUNCSALARIO.
  constexpr int kSeqSimulacao = 50;
  const int empresa = Int(r, "CODIGOEMPRESA"), contrato = Int(r, "CODIGOFUNCCONTR");
  const int tipoAula = Int(r, "CODIGOPROFTIPOAULA");
  const Variant data = Variant::FromDate(FDtInicial);
  const Variant efeito =
      Trim(Param("pDataEfeito")).empty() ? Variant::Null() : Variant::FromDate(Item("pDataEfeito").GetAsDate());
  // A teacher comes as one row per class type but has a single salary row. A contract with class
  // types 1 and 2 gives one insert here and two in FUNCSALARIOPROF; without this test the salary
  // row would be inserted twice under the same sequence.
  if (novoContrato) {
    // A teacher's salary row keeps the salary in force; the class values go apart.
    const bool aula = tipoAula > 0;
    // Twelve values, in the order of InsertFuncSalarioLote without its agreement column. A
    // teacher's percentage is written as 0 because the salary itself does not change.
    ExecutarSQLDireto(TnMoxTabSalPercSQL::InsertFuncSalarioLote(false),
                      Variant(std::vector<Variant>{empresa, contrato, data, FCodigoMotivo, Int(r, "TIPOSALARIO"),
                                                   aula ? Num(r, "VALORSAL") : n.ValorSal,
                                                   aula ? Num(r, "COMPLSAL") : n.ComplSal,
                                                   aula ? Num(r, "ANTECSAL") : n.AntecSal, aula ? 0.0 : percentual,
                                                   Trim(Param("DescrSal")), kSeqSimulacao, efeito}));
  }
  if (tipoAula > 0)
    ExecutarSQLDireto("INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
                      "CODIGOPROFTIPOAULA, VALORAULA) VALUES (:E, :C, CAST(:D AS DATE), :S, :T, :V)",
                      VarArrayOf({empresa, contrato, data, kSeqSimulacao, tipoAula, n.ValorAula}));
}

// Company 0 stands for "none yet", so the first Contar opens a count without reporting one.
void TnMoxDpTabSalPerc::IniciarContagem(std::string_view titulo) {
  FnAviso.AddTituloMensagem(titulo, ntMsgAviso);
  FQtdRegistro = 1;
  FCodigoEmpresa = 0;
}

// Counts rows per company and reports a company when the next one begins, so rows must arrive
// grouped by company, as the queries' ORDER BY delivers them. For companies 1, 1, 2 the third call
// reports 2 for company 1, and the final call reports 1 for company 2. With no row counted the
// final call reports nothing.
void TnMoxDpTabSalPerc::Contar(int empresa, bool final) {
  const std::string texto = " Registro(s) Gerado(s)";
  if (final || empresa != FCodigoEmpresa) {
    if (FCodigoEmpresa != 0) FnAviso.AddConfirmacao(IntToStr(FQtdRegistro) + texto, FCodigoEmpresa);
    if (final) return;
    FCodigoEmpresa = empresa;
    FQtdRegistro = 1;
  } else {
    ++FQtdRegistro;
  }
}

void TnMoxDpTabSalPerc::ExecutarGeracao() {
  FLinhas.clear();
  // A removal writes no draft rows and opens its own transaction, so it leaves before any of the
  // generation's cursors are read.
  if (FTipoReajuste == 0) {
    Remover();
    return;
  }
  const std::string empresas = Trim(Param("Empresas"));
  if (FTipoReajuste == 1 || FTipoReajuste == 3) {
    if (faixas_.IsEmpty()) throw Exception("Necessário colocar faixas de salário para a atualização!");
  }
  // An empty company list is passed on as "-1" instead of an empty text.
  FListaSeq = TnUtilSalario::ListaProximaSeq(empresas.empty() ? "-1" : empresas, FFuncContratos);
  const std::string filtro = FiltroFuncionario();
  // No admission date typed: from the beginning.
  const TDateTime admInicial = FDataInicial > 0 ? FDataInicial : EncodeDate(1900, 1, 1);
  // The fixed salary has admission limits of its own. A limit that cannot be read as a date falls
  // back to the general start or, for the end, to the alteration date.
  if (FTipoReajuste == 2) {
    TDateTime d = 0;
    const TDateTime admIni = TryStrToDateTime(Trim(Param("pDataInicial")), d) ? d : admInicial;
    const TDateTime admFim = TryStrToDateTime(Trim(Param("pDataFinal")), d) ? d : FDtInicial;
    const int operador = Inteiro(Param("Operador"), 1);
    // The typed value is turned into a number and back, so unreadable text becomes 0. FloatToStr
    // may write a decimal comma, which SQL would read as a separator: "1500,5" becomes "1500.5".
    std::string valor = FloatToStr(StrToFloatDef(Trim(Param("SalarioAnterior")), 0));
    for (char& ch : valor)
      if (ch == ',') ch = '.';
    // Substituir repeats this choice of operator for class values, so the two must change
    // together. Operator 1 with 1500.5 gives " < 1500.5".
    const std::string condicao = std::string(operador == 2 ? " > " : operador == 3 ? " = " : " < ") + valor;
    FcurFuncSalario = ExecutarSQL(TnMoxTabSalPercSQL::Substituir(FDtInicial, admIni, admFim, filtro, condicao));
  } else {
    FcurFuncSalario = ExecutarSQL(FTipoReajuste == 1
                                      ? TnMoxTabSalPercSQL::PorFaixa(FDtInicial, admInicial, FDataFinal, filtro)
                                      : TnMoxTabSalPercSQL::GetSqlSubstituirPorFaixas(FDtInicial, admInicial,
                                                                                      FDataFinal, filtro));
    // The history and employee cursors serve ContratoForaDoReajuste, which only the two band types
    // call.
    FCurHistorico = ExecutarSQL(TnMoxTabSalPercSQL::Historico(FDtInicial, admInicial, FDataFinal, filtro));
    // The index lets FindKey on company and contract land on the contract's first row, with its
    // other rows right after it.
    FCurHistorico->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
    FcurFuncionario = FuncionariosReajuste(EmpresasGrupoCalculo(Inteiro(Param("CodigoGrupoProc"), 0), empresas),
                                           FFuncContratos, FDtInicial);
  }
  // Tests: the salaries read, before the batch's transaction.
  PontoDeEspera("reajuste-calculado");
  // The salaries are read before this point, so the transaction spans only the calculation and the
  // writing.
  ComecarTransacao();
  try {
    // A stop asked for while the salaries were read undoes the run here.
    VerificarInterrupcao();
    if (FTipoReajuste == 1) Reajustar();
    else if (FTipoReajuste == 2) Substituir();
    else SubstituirPorFaixas();
    // Closes the count of the last company, which no later change of company would report.
    Contar(0, true);
    // No rows are left when nobody qualified or when the simulation wrote straight to the history;
    // the pending drafts are then not touched.
    if (!FLinhas.empty()) {
      // Runs before the insert and in the same transaction, so a failing insert also undoes what
      // it changed. Any text it returns is shown as a notice.
      if (const std::string substituidos =
              SubstituirRascunhosPendentes(FCodigoReajusteSalConf, FDtInicial, FLinhas);
          !substituidos.empty())
        FnAviso.AddAviso(substituidos);
      ExecutarSQLLote(TnMoxTabSalPercSQL::InsertReajusteSalConfLote(), FLinhas);
    }
    ComitarTransacao();
  } catch (const std::exception& e) {
    // The rollback comes before the notice, and the rows in memory are dropped along with the ones
    // undone. The rethrow below keeps the exception's own type, so a refusal still reaches the
    // caller as EnParam with its column.
    DesfazerTransacao();
    FLinhas.clear();
    // A stop is told by the run itself.
    if (!dynamic_cast<const EAbort*>(&e))
      FnAviso.AddInconsistencia(std::string(FTipoReajuste == 1 ? "Não foi possível efetuar as alterações! "
                                                               : "Não foi possível efetuar a exclusão! ") +
                                e.what());
    throw;
  }
  FLinhas.clear();
}

// --- the types ------------------------------------------------------------------------------------

void TnMoxDpTabSalPerc::Reajustar() {
  // Each row passes through band, rounding, wage floor and refusal, in that order, and then goes
  // to the draft or, in the simulation, to the salary history.
  const std::vector<TnFaixaSalarial> faixas = LerFaixas();
  const TnTipoIntegracao onde = TipoIntegracaoDoValor(Inteiro(Param("OndeAtu"), 1));
  const int arredondar = Inteiro(Param("Arredondar"), 0);
  const bool normativo = Inteiro(Param("Normativo"), 1) == 1;
  IniciarContagem("Gerando reajustes");
  TnClientDataSet& r = *FcurFuncSalario;
  if (r.IsEmpty()) FnAviso.AddAviso("Não há funcionários a alterar!");
  // Remembers the last contract written by the simulation. This is enough to spot a new one
  // because the rows come ordered by company and contract.
  std::pair<int, int> anterior{0, 0};
  for (r.First(); !r.Eof(); r.Next()) {
    const int empresa = Int(r, "CODIGOEMPRESA"), contrato = Int(r, "CODIGOFUNCCONTR");
    const int tipoAula = Int(r, "CODIGOPROFTIPOAULA"), tipo = Int(r, "TIPOSALARIO");
    const double v = tipoAula > 0 ? Num(r, "VALORAULA") : Num(r, "VALORSAL");
    // Points into faixas, which must stay unchanged during the loop. The offset plus one is the
    // band number shown in a refusal: the third band has offset 2 and is named 3.
    const TnFaixaSalarial* faixa = ProcurarFaixa(faixas, v);
    // The band is tested first, so a contract whose value falls in no band raises no history
    // notices.
    if (!faixa || ContratoForaDoReajuste(empresa, contrato)) continue;
    FnAviso.AddTituloMensagem("Tipo Reajuste: Reajustar por faixas", kTituloAviso);
    const bool selecionado = tipoAula <= 0 || TipoAulaSelecionado(empresa, contrato, tipoAula);
    double aumento = 0;
    // Salary and class value both start from v, so the band rule works on the value that chose the
    // band, whichever kind the row is.
    const TnValoresSalario antes{v, v, Num(r, "COMPLSAL"), Num(r, "ANTECSAL")};
    TnValoresSalario n = ReajustarPorFaixa(*faixa, antes, selecionado, tipo, onde, &aumento);
    // Kept as the band gave it, before rounding and floor, because the refusal check below
    // compares both stages.
    const TnValoresSalario bruto = n;
    // Only monthly salaries are rounded; other salary types keep the exact result.
    if (arredondar > 0 && tipo == tsMensal) {
      n.ValorSal = ArredondarReajuste(n.ValorSal, arredondar);
      n.ValorAula = ArredondarReajuste(n.ValorAula, arredondar);
      n.ComplSal = ArredondarReajuste(n.ComplSal, arredondar);
      n.AntecSal = ArredondarReajuste(n.AntecSal, arredondar);
    }
    // Applied after rounding, so rounding cannot bring a value back under the floor. With a floor
    // of 1500, an adjusted 1480 becomes 1500 and 1600 stays.
    if (normativo) {
      const double piso = PisoDoContrato(empresa, contrato, tipo);
      if (n.ValorSal < piso) n.ValorSal = piso;
      if (n.ValorAula < piso) n.ValorAula = piso;
    }
    // A class type keeps its adjusted class value (its value in force when not selected).
    if (!selecionado) n.ValorAula = v;
    // What the band gives the contract, refused naming the band and its
    // column, as the wizard refuses it: nothing of the batch is written.
    if (const TnRecusaFaixa recusa =
            RecusaReajusteContrato(static_cast<int>(faixa - faixas.data()) + 1, *faixa, empresa, contrato,
                                   antes, bruto, n, tipoAula > 0);
        !recusa.Texto.empty())
      throw EnParam(std::string_view(recusa.Coluna), recusa.Texto);
    const double salario = tipoAula > 0 ? n.ValorAula : n.ValorSal;
    if (Simulacao()) {
      const std::pair<int, int> atual{empresa, contrato};
      GravarSimulacao(r, n, faixa->PercSal, atual != anterior);
      anterior = atual;
    } else {
      GravarRascunhoLinha(r, faixa->PercSal, salario, n.AntecSal, n.ComplSal);
    }
    // A class type that was not selected still gets its row, with its value in force, but is not
    // announced as adjusted.
    if (selecionado) FnAviso.AddConfirmacao(DescricaoTipoAula(empresa, contrato, tipoAula), empresa, contrato);
  }
}

void TnMoxDpTabSalPerc::Substituir() {
  const double novo = StrToFloatDef(Trim(Param("NovoSalario")), 0);
  const double anterior = StrToFloatDef(Trim(Param("SalarioAnterior")), 0);
  // Needed again here because the query brings every class type of a teacher who has at least one
  // value meeting the condition, so each row must be tested by itself.
  const int operador = Inteiro(Param("Operador"), 1);
  FnAviso.AddTituloMensagem("Tipo Reajuste: Substituir", kTituloAviso);
  IniciarContagem("Gerando reajustes");
  TnClientDataSet& r = *FcurFuncSalario;
  if (r.IsEmpty()) FnAviso.AddAviso("Não há funcionários a alterar!");
  for (r.First(); !r.Eof(); r.Next()) {
    const int empresa = Int(r, "CODIGOEMPRESA"), contrato = Int(r, "CODIGOFUNCCONTR");
    const int tipoAula = Int(r, "CODIGOPROFTIPOAULA");
    double percentual = 0, salario = novo;
    // Without a class type, the query has already applied the salary condition, so the row is
    // replaced as it stands.
    if (tipoAula <= 0) {
      percentual = PercentualSubstituicao(novo, Num(r, "VALORSAL"));
      FnAviso.AddConfirmacao("", empresa, contrato);
    } else {
      const double aula = Num(r, "VALORAULA");
      // With a previous value of 20 and operator 1, class values of 15 and 25 both arrive: 15
      // takes the new value and 25 stays.
      const bool atende = operador == 2 ? aula > anterior : operador == 3 ? aula == anterior : aula < anterior;
      // A class type not replaced keeps its class value in force.
      if (atende && TipoAulaSelecionado(empresa, contrato, tipoAula)) {
        FnAviso.AddConfirmacao(DescricaoTipoAula(empresa, contrato, tipoAula), empresa, contrato);
      } else {
        salario = aula;
      }
    }
    // A fixed salary replaces the whole pay, so advance and complement go in as 0.
    GravarRascunhoLinha(r, percentual, salario, 0, 0);
  }
}

void TnMoxDpTabSalPerc::SubstituirPorFaixas() {
  const std::vector<TnFaixaSalarial> faixas = LerFaixas();
  const TnTipoIntegracao onde = TipoIntegracaoDoValor(Inteiro(Param("OndeAtu"), 1));
  FnAviso.AddTituloMensagem("Substituir por faixas: Funcionários substituídos", kTituloAviso);
  IniciarContagem("Gerando reajustes");
  TnClientDataSet& r = *FcurFuncSalario;
  if (r.IsEmpty()) FnAviso.AddAviso("Não há funcionários a alterar!");
  for (r.First(); !r.Eof(); r.Next()) {
    const int empresa = Int(r, "CODIGOEMPRESA"), contrato = Int(r, "CODIGOFUNCCONTR");
    const int tipoAula = Int(r, "CODIGOPROFTIPOAULA");
    const double v = tipoAula > 0 ? Num(r, "VALORAULA") : Num(r, "VALORSAL");
    const TnFaixaSalarial* faixa = ProcurarFaixa(faixas, v);
    if (!faixa || ContratoForaDoReajuste(empresa, contrato)) continue;
    const bool selecionado = tipoAula <= 0 || TipoAulaSelecionado(empresa, contrato, tipoAula);
    // The band's ValorSal is the new value itself, not an increase. An unselected class type
    // passes its own value v, so it is replaced by what it already has.
    const TnValoresSalario n =
        SubstituirPorFaixa(*faixa, {v, v, Num(r, "COMPLSAL"), Num(r, "ANTECSAL")}, selecionado ? faixa->ValorSal : v,
                           onde);
    // The percentage is worked back from the old and new salary; a class type is recorded with 0.
    const double percentual = tipoAula > 0 ? 0 : PercentualSubstituicao(n.ValorSal, Num(r, "VALORSAL"));
    FnAviso.AddConfirmacao(DescricaoTipoAula(empresa, contrato, tipoAula), empresa, contrato);
    GravarRascunhoLinha(r, percentual, tipoAula > 0 ? n.ValorAula : n.ValorSal, n.AntecSal, n.ComplSal);
  }
}

void TnMoxDpTabSalPerc::Remover() {
  // Looks for calculation periods that use the salary rows of this date and hands them to
  // RecusarSeHaCalculos before anything is deleted or a transaction opened.
  auto periodos = ExecutarSQL(TnMoxTabSalPercSQL::RemoverDados(0, FCodigoMotivo, FDtInicial, FiltroFuncionario()));
  RecusarSeHaCalculos(*periodos);
  const std::string where = ConstruirWhere(FilterInterval("FC.CodigoEmpresa", FEmpresas) +
                                      FilterInterval("FC.CodigoFuncContr", FFuncContratos) +
                                      FilterInterval("FS.DataInicial", DateToStr(FDtInicial), tiDate));
  // The same WHERE text fills both halves of the statement's UNION.
  auto linhas = ExecutarSQL(Format(TnMoxTabSalPercSQL::RemoverDadosFuncSalario(), {where}));
  const std::string data = DateToStr(FDtInicial);
  ComecarTransacao();
  try {
    FnAviso.AddTituloMensagem("Processo de limpeza executado com sucesso!", kTituloAviso);
    // The class values of every listed teacher, before the salary rows.
    std::set<std::pair<int, int>> listados, professores;
    // In this query CODIGOPROFTIPOAULA is only a mark, 1 for a teacher and 0 otherwise, not a
    // class type code. The sets reduce several sequences of one contract to a single entry.
    for (linhas->First(); !linhas->Eof(); linhas->Next()) {
      listados.insert({Int(*linhas, "CODIGOEMPRESA"), Int(*linhas, "CODIGOFUNCCONTR")});
      if (Int(*linhas, "CODIGOPROFTIPOAULA") > 0)
        professores.insert({Int(*linhas, "CODIGOEMPRESA"), Int(*linhas, "CODIGOFUNCCONTR")});
    }
    // The codes come from the selected class types, so a listed teacher loses only the values of
    // those types.
    for (const auto& [e, c, t, d] : FCurFuncContratoProf) {
      if (!professores.count({e, c})) continue;
      ExecutarSQLDireto(TnMoxTabSalPercSQL::RemoverFuncSalarioProf(
          ConstruirWhere(FilterInterval("FSP.CodigoEmpresa", IntToStr(e)) + FilterInterval("FSP.CodigoFuncContr", IntToStr(c)) +
                         FilterInterval("FSP.CodigoProfTipoAula", IntToStr(t)) +
                         FilterInterval("FSP.DataInicial", data, tiDate))));
      FnAviso.AddConfirmacao(Trim(IntToStr(t) + " " + d), e, c);
    }
    // RemoverFuncSalario leaves a salary row in place while class values exist at its date. A
    // teacher with types 1 and 2 who had only type 1 removed therefore keeps the salary row.
    for (const auto& [e, c] : listados) {
      ExecutarSQLDireto(TnMoxTabSalPercSQL::RemoverFuncSalario(
          ConstruirWhere(FilterInterval("FS.CodigoEmpresa", IntToStr(e)) + FilterInterval("FS.CodigoFuncContr", IntToStr(c)) +
                    FilterInterval("FS.DataInicial", data, tiDate) +
                    FilterInterval("FS.CodigoMotivo", IntToStr(FCodigoMotivo)))));
      // Teachers were already announced once per class type in the loop above.
      if (!professores.count({e, c})) FnAviso.AddConfirmacao("", e, c);
    }
    ComitarTransacao();
  } catch (const std::exception& e) {
    DesfazerTransacao();
    FnAviso.AddInconsistencia(std::string("Não foi possível efetuar a exclusão! ") + e.what());
    throw;
  }
}

}  // namespace staffdesk
