// Calculation periods, competences, payment dates and plain date arithmetic.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/brand/CalcAutoUteis.h"
#include "platform/brand/CursorPeriodo.h"
#include "platform/brand/Feriados.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PropriedadesPublicadas.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// The PERIODOCALCULO row of a company's period ("PeriodoCalculo03").
std::unique_ptr<pl::TnClientDataSet> PeriodoCalculo03(int empresa, int periodo) {
  return pl::ExecutarSQL("PeriodoCalculo03", pl::VarArrayOf({empresa, periodo}));
}

// The competence of the company's latest period of a calculation type,
// from the period cursor.
Variant CompetUltimoPeriodo(int empresa, int tipo) {
  auto cursor = pl::MontarCursor(empresa, tipo);
  cursor->SetIndexFieldNames("TIPO;SENTIDO");
  if (!pl::EncontrarRegistro(*cursor, pl::gkaIG, pl::VarArrayOf({tipo, 1}), 2) ||
      cursor->FieldByName("COMPET")->IsNull())
    return Variant();
  return Variant::FromDate(cursor->FieldByName("COMPET")->AsDateTime());
}

// 1 when a new period follows the existing ones, -1 when the period
// registration is registering backwards.
int SentidoCadastroPeriodo() {
  if (pl::EhCloud()) return 1;
  pl::TnComponent* dm = pl::CriarDMCompartilhado("TnMoxDMPeriodoCalculo");
  if (!dm) return 1;
  const bool retroativo = pl::GetRttiProperty(dm, "PodeConfigurarVisual").AsBoolean() &&
                          pl::GetRttiProperty(dm, "EhCadastroRetroativo").AsBoolean();
  return retroativo ? -1 : 1;
}

}  // namespace

// The date a new calculation period suggests for a field, from the company's
// existing periods. Unassigned when nothing applies.
Variant TnMoxFieldExpressions::MONTARCURSOREHRECUPERARCAMPO(const pl::TListaParametros& p) {
  std::string campo = Arg(p, 1);
  std::erase(campo, '\'');
  const int empresa = ArgInt(p, 2);
  const int chave = ArgInt(p, 3);
  const int tipo = static_cast<std::uint8_t>(ArgInt(p, 4));
  const int periodo = ArgInt(p, 5);
  if (empresa <= 0 || chave <= 0) return Variant();
  auto cursor = pl::MontarCursor(empresa, chave);
  if (pl::SameText(pl::Trim(campo), "DataInicialFolha") || pl::SameText(pl::Trim(campo), "DataFinalFolha")) {
    if (tipo == 10 || tipo == 12 || tipo == 20 || tipo == 21 || tipo == 23) return Variant();
    if (SentidoCadastroPeriodo() != 1) return Variant(std::string());
    if (cursor->IsEmpty() || cursor->FieldByName("DATAFOLHA")->IsNull()) return Variant();
    return Variant(static_cast<double>(pl::IncDay(pl::DateOf(cursor->FieldByName("DATAFOLHA")->AsDateTime()), 1)));
  }
  if (tipo == 5 || tipo == 7) {
    if (periodo <= 0) return Variant();
    return ValorCampo("PERIODOCALCULO", "COMPET",
                      "CODIGOEMPRESA = " + VInt(empresa) + " AND CODIGOPERCALCULO = " + VInt(periodo));
  }
  const int sentido = SentidoCadastroPeriodo();
  cursor->SetIndexFieldNames("TIPO;SENTIDO");
  if (!pl::EncontrarRegistro(*cursor, pl::gkaIG, pl::VarArrayOf({tipo, sentido}), 2)) return Variant();
  pl::TField* f = cursor->FieldByName(pl::Trim(campo));
  if (f->IsNull()) return Variant();
  const int meses = tipo == 21 ? 12 * sentido : sentido;
  return Variant::FromDate(pl::TimeStampAdd(pl::tsiMonth, meses, f->AsDateTime()));
}

Variant TnMoxFieldExpressions::RECUPERARVALUESPERIODOCALCULO(const pl::TListaParametros& p) {
  const std::string coluna = pl::UpperCase(pl::Trim(SemAspas(Arg(p, 1))));
  if (coluna == "DATAINICIALFOLHA" || coluna == "DATAFINALFOLHA") {
    if (pl::Trim(Arg(p, 2)).empty()) return Variant(std::string());
    const pl::TDateTime d = ArgDataEstrita(p, 2);
    return Variant::FromDate(coluna == "DATAINICIALFOLHA" ? pl::StartOfTheMonth(d)
                                                          : pl::DateOf(pl::EndOfTheMonth(d)));
  }
  // The column comes from the expression: a plain name only.
  pl::ValidarIdentificadorSQL(coluna);
  return ValorCampo(
      "PERIODOCALCULO", coluna,
      "CODIGOEMPRESA = " + VInt(ArgInt(p, 2)) + " AND CODIGOPERCALCULO = " + VInt(ArgInt(p, 3)));
}

Variant TnMoxFieldExpressions::PEGACODIGOPERCALCULO(const pl::TListaParametros&) {
  return ComTratamento("PEGACODIGOPERCALCULO", [] { return Variant(ExternaInt("gCodigoPerCalculo")); });
}

Variant TnMoxFieldExpressions::PEGARCODIGOTIPOCALCULO(const pl::TListaParametros& p) {
  return Variant(pl::ControleCalcAutoUteis().GetCodigoTipoCalculoDefault(ArgInt(p, 1), ArgInt(p, 2)));
}

Variant TnMoxFieldExpressions::PEGARCOMPETENCIA(const pl::TListaParametros& p) {
  const int empresa = ArgInt(p, 1);
  const int tipo = ArgInt(p, 2);
  if (tipo == 7) {
    auto ds = PeriodoCalculo03(empresa, ArgInt(p, 3));
    if (ds->IsEmpty()) return Variant(std::string());
    return Variant::FromDate(ds->FieldByName("COMPET")->AsDateTime());
  }
  if (tipo != 1 && tipo != 21) return Variant(std::string());
  const Variant compet = CompetUltimoPeriodo(empresa, tipo);
  if (compet.IsClear()) return Variant(std::string());
  return Variant::FromDate(pl::TimeStampAdd(pl::tsiMonth, tipo == 21 ? 12 : 1, compet.AsDateTime()));
}

Variant TnMoxFieldExpressions::PEGARDATAINICIALEFINALPERIODOCALC(const pl::TListaParametros& p) {
  return ComTratamento("PEGARDATAINICIALEFINALPERIODOCALC", [&] {
    auto ds = PeriodoCalculo03(ArgInt(p, 1), ArgInt(p, 2));
    if (ds->IsEmpty()) return Variant(std::string());
    const char* campo = nullptr;
    switch (ArgInt(p, 3)) {
      case 1:
        campo = "DATAINICIALFOLHA";
        break;
      case 2:
        campo = "DATAFINALFOLHA";
        break;
      case 3:
        campo = "COMPET";
        break;
      default:
        return Variant(std::string());
    }
    return Variant::FromDate(ds->FieldByName(campo)->AsDateTime());
  });
}

Variant TnMoxFieldExpressions::PEGARDATAINICIALFOLHA(const pl::TListaParametros& p) {
  Variant r = Variant::FromDate(pl::StartOfTheMonth(ArgData(p, 3)));
  if (ArgInt(p, 2) == 7) {
    auto ds = PeriodoCalculo03(ArgInt(p, 1), ArgInt(p, 4));
    if (!ds->IsEmpty()) r = Variant::FromDate(ds->FieldByName("DATAINICIALFOLHA")->AsDateTime());
  }
  return r;
}

Variant TnMoxFieldExpressions::PEGARDATAPAGAMENTO(const pl::TListaParametros& p) {
  const int empresa = ArgInt(p, 1);
  const int estab = ArgInt(p, 2);
  const pl::TDateTime referencia = ArgData(p, 3);
  if (estab == 0 || referencia == 0) return Variant(std::string());
  pl::TnMoxOPrazoPgtoMensal prazo;
  prazo.CodigoEmpresa = empresa;
  prazo.Ajustar = true;
  prazo.Competencia = referencia;
  prazo.Data = 0;
  const Variant cfg =
      ValorCampo("CFGEMPRESAMOX", "PRAZOPGTOMENSAL, PGTOFOLHAMENSALADTO", "CODIGOEMPRESA = " + VInt(empresa));
  if (cfg.IsArray()) {
    prazo.PrazoPgtoMensal = static_cast<std::uint8_t>(pl::VarToIntDef(cfg.AsArray()[0], 0));
    prazo.PgtoDentroMes = pl::VarToIntDef(cfg.AsArray()[1], 0) == 1;
  } else {
    prazo.PrazoPgtoMensal = 0;
  }
  // The holiday table of establishment 1, whatever establishment was given.
  prazo.CodigoTabFeriado = pl::VarToIntDef(
      ValorCampo("CFGESTABMOX", "CODIGOTABFERESCALA", "CODIGOEMPRESA = " + VInt(empresa) + " AND CODIGOESTAB = 1"),
      0);
  return Variant::FromDate(prazo.Executar());
}

Variant TnMoxFieldExpressions::TIPODCTOCOMPL(const pl::TListaParametros& p) {
  return ComTratamento("TIPODCTOCOMPL", [&] {
    if (ArgInt(p, 1) == 0) return Variant(false);
    return Variant(
        pl::VarToIntDef(ValorCampo("PERIODOCALCULO", "TIPODCTOCOMPL",
                                   "CODIGOEMPRESA = " + VInt(ExternaInt("gCodigoEmpresaAtiva")) +
                                       " AND CODIGOPERCALCULO = " + VInt(ExternaInt("gCodigoPerCalculo"))),
                        0));
  });
}

Variant TnMoxFieldExpressions::RETORNARPRIMEIRODIADATA(const pl::TListaParametros& p) {
  return Variant::FromDate(pl::StartOfTheMonth(ArgData(p, 1)));
}

Variant TnMoxFieldExpressions::PEGARPARTEDATA(const pl::TListaParametros& p) {
  if (Arg(p, 1) == "DateOf") return Variant::FromDate(pl::DateOf(pl::StartOfTheMonth(pl::DataAtual())));
  return Variant(std::string());
}

Variant TnMoxFieldExpressions::PEGARDATAATUAL(const pl::TListaParametros&) {
  return Variant::FromDate(pl::DataAtual());
}

Variant TnMoxFieldExpressions::RETORNADATAHORALCTO(const pl::TListaParametros&) {
  return Variant::FromDate(pl::Now());
}

Variant TnMoxFieldExpressions::PEGARDATAABONO(const pl::TListaParametros& p) {
  switch (ArgIntEstrito(p, 1)) {
    case 0:
      return Variant::FromDate(ArgData(p, 2));
    case 1:
      return Variant::FromDate(pl::IncDay(ArgData(p, 2), ArgIntEstrito(p, 3)));
    case 2:
      return Variant::Null();
    default:
      return Variant();
  }
}

}  // namespace staffdesk
