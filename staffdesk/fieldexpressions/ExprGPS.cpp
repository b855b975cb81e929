// GPS values of a payment: the suggested tax code or its variation, the
// percentage of a GPS origin, and the company's GPS split.
#include <initializer_list>

#include "platform/brand/ControleEstab.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialMox.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"
#include "wagebase/shared-rules/TributosTerceiro.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

bool Entre(int valor, std::initializer_list<int> lista) {
  for (int v : lista)
    if (v == valor) return true;
  return false;
}

// A rural producer paying on the payroll, from 2019 on.
bool EhProdutorRuralFolha(int empresa, pl::TDateTime compet) {
  // The date is tested first, so earlier periods do not read the company's eSocial configuration.
  if (compet < pl::EncodeDate(2019, 1, 1)) return false;
  const pl::TeSocialCFGEmpresa cfg = pl::eSocialMox().PegarCFGEmpresa(empresa, true);
  return cfg.ClassifTrib == 7 && cfg.IndOpcCP == 2;
}

int TipoInscricaoEstab(int empresa, int estab) {
  // Establishment 0 counts as registration type 1 without a lookup. An establishment that is not
  // found gives 0, which matches none of the types the callers test.
  if (estab == 0) return 1;
  return pl::VarToIntDef(
      ValorCampo("Estab", "TipoInscr", " CodigoEmpresa = " + VInt(empresa) + " and CodigoEstab =" + VInt(estab)), 0);
}

// The tax code (or variation) of the establishment's GPS table in force.
int CodigoTabelaGPS(const pl::TListaParametros& p, bool variacao) {
  pl::TDateTime compet = 0;
  const std::string texto = pl::Trim(Arg(p, 4));
  // An empty or unreadable period falls back to the current date, so the table in force today is
  // used.
  if (texto.empty() || !pl::TryStrToDateTime(texto, compet)) compet = pl::Now();
  auto ds = pl::ExecutarSQL("GPSEstabelecimento01",
                            pl::VarArrayOf({ArgInt(p, 5), ArgInt(p, 6), Variant::FromDate(pl::DateOf(compet))}));
  if (ds->IsEmpty()) return 0;
  return pl::VarToIntDef(ds->FieldByName(variacao ? "VARIACAOIMPOSTO" : "CODIGOIMPOSTO")->AsVariant(), 0);
}

// 0 is the internal mark for no suggestion, and the form receives an empty text in its place.
Variant CodigoOuVazio(int codigo) { return codigo == 0 ? Variant(std::string()) : Variant(codigo); }

}  // namespace

// Chooses from the type in parameter 1, the GPS origin in parameter 3, the company's size and the
// establishment's registration. Types 3 and 4 have their own branch, which returns before the
// general rules.
Variant TnMoxFieldExpressions::SUGERIRCODIGOIMPOSTOGPS(const pl::TListaParametros& p) {
  return ComTratamento("SUGERIRCODIGOIMPOSTOGPS", [&] {
    const pl::TDateTime compet = ArgData(p, 4);
    const int empresa = ArgInt(p, 5), estab = ArgInt(p, 6);
    const int porte = PegarPorteEmp(empresa, pl::EndOfTheMonth(compet));
    // A missing type becomes -1, which matches none of the special types and leads to the general
    // rules.
    const int tipo = ArgInt(p, 1, -1);
    const int origem = ArgInt(p, 3);
    int r = 0;
    if (tipo == 3 || tipo == 4) {
      if (origem == 4 || origem == 7) {
        if (Entre(porte, {1, 9, 10, 11})) {
          const int inscr = TipoInscricaoEstab(empresa, estab);
          if (inscr == 1 || inscr == 2) r = 2607;
          else if (inscr == 3) r = 2704;
          // Type 4 asks for the variation instead of the code, so it replaces whatever the
          // registration type chose, even when that was 0.
          if (tipo == 4) r = 51;
        }
      } else if (origem == 5) {
        r = tipo == 4 ? 51 : 2500;
      } else if (origem == 6) {
        r = CodigoTabelaGPS(p, tipo == 4);
      }
      return CodigoOuVazio(r);
    }
    // This test must come before the plain origin 2: a rural producer on the payroll gets 2615
    // there, where the next branch would give 2607, 2011 or 2704.
    if (ArgInt(p, 2) == 2 && (origem == 2 || origem == 10) && EhProdutorRuralFolha(empresa, compet)) {
      r = 2615;
    } else if (origem == 2) {
      r = 2607;
      // Size is tested before registration: size 3 with registration type 3 gives 2011, while size
      // 1 with the same registration gives 2704.
      if (Entre(porte, {2, 3, 6, 8})) r = 2011;
      else if (TipoInscricaoEstab(empresa, estab) == 3) r = 2704;
    } else if (origem == 10) {
      r = 2615;
    } else if (origem == 3 || origem == 9) {
      if (Entre(porte, {2, 3, 6, 8})) r = 2020;
    } else if (origem == 12) {
      r = 1007;
    }
    // Type 2 turns a code that was found into its variation, but an origin without a code must
    // stay empty, hence the test for 0.
    if (r != 0 && tipo == 2) r = 51;
    return CodigoOuVazio(r);
  });
}

// Has two uses: with parameter 4 as 0 it returns the percentage for the origin, and otherwise it
// tells whether the percentage typed in parameter 3 is acceptable.
Variant TnMoxFieldExpressions::PEGARPERCGPS(const pl::TListaParametros& p) {
  return ComTratamento("PEGARPERCGPS", [&] {
    const int origem = ArgInt(p, 2);
    const pl::TDateTime compet = ArgData(p, 1);
    Variant r = Variant(std::string());
    const Variant codigo = PEGACODIGOEMPRESA(p);
    // PEGACODIGOEMPRESA gives an empty text instead of a number in the job executor, so the type
    // is checked before the value is read as an integer.
    if (codigo.Type() == pl::VarType::String) throw pl::Exception("Empresa não informada");
    if (EhPessoaFisicaTomadorServico(codigo.AsInteger())) {
      r = Variant(0.0);
    } else {
      const bool reduzido = TnUtilMP932::PeriodoValido(compet);
      // Outside the reduced period, origin 2 gives 2.3 for December 2017 and 1.5 from January
      // 2018; inside it, 1.4. Origins without a rate leave r as an empty text.
      if (reduzido && origem == 2) r = Variant(1.4);
      else if (reduzido && origem == 10) r = Variant(0.1);
      else if (origem == 2) r = Variant(compet >= pl::EncodeDate(2018, 1, 1) ? 1.5 : 2.3);
      else if (origem == 10) r = Variant(0.2);
      else if (origem == 3 || origem == 9) r = Variant(reduzido ? 1.25 : 2.5);
    }
    if (ArgInt(p, 4) == 0) return r;
    const bool origemLivre = Entre(origem, {4, 5, 6, 7, 8, 11});
    // A text here means that no rate was found, so only the origins listed above are accepted,
    // whatever was typed.
    if (r.Type() == pl::VarType::String) return Variant(origemLivre);
    const std::string digitado = Arg(p, 3);
    // The comparison is on the text, with a decimal comma: "1,5" and "1,50" match, but "1.5" does
    // not and then depends on the origin.
    for (const char* v : {"1,4", "1,40", "0,1", "0,10", "1,5", "1,50", "2,3", "2,30", "0,2", "0,20", "1,25", "0",
                          "0,00", "2,5", "2,50"})
      if (digitado == v) return Variant(true);
    return Variant(origemLivre);
  });
}

Variant TnMoxFieldExpressions::GETQUEBRAGPS(const pl::TListaParametros& p) {
  // Callers give only the company, so the date passed is fixed at the end of the calendar and not
  // taken from a payment period.
  return Variant(pl::PegarQuebraGPS(ArgInt(p, 1), pl::EncodeDate(9999, 12, 31)));
}

}  // namespace staffdesk
