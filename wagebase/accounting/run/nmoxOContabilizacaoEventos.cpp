// Entries from the calculated events of an employee whose values are not
// apportioned: the event sums by accounting table less what the special
// postings took out, the net pay and, for the kinds that carry them, the
// month's vacation and 13th-salary provisions.
#include <cmath>
#include <optional>
#include <string>

#include "platform/core/Config.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "wagebase/accounting/run/ContabilizacaoSQL.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"

using namespace pl;
using contabilizacao::AbrirOuAtualizar;

namespace contabilizacao {

// Posts the calculated values of one employee that are tied to no cost centre and no other
// company. VerifCalculoEvento runs the special postings first, then walks the event sums and hands
// each to LancarValorEvento, which takes out what was already posted and calls Contabiliza; the
// vacation and 13th-salary provisions follow for calculation types 1, 3 and 6. Value, table, date
// and description travel in members such as FValorLcto and FCodigoTabCtb, so they must be set
// before each Contabiliza. A negative provision is posted as a positive value on the reversal
// table given by the two Estorno functions.
int EstornoProvisaoFerias(int codigo) {
  switch (codigo) {
    case 1501:
      return 1518;
    case 1503:
      return 1519;
    case 1505:
      return 1520;
    case 1507:
      return 1521;
    case 1509:
      return 1522;
    case 1510:
      return 1514;
    case 1511:
      return 1517;
    case 1512:
      return 1515;
    case 1513:
      return 1516;
    default:
      return codigo;
  }
}

// Four tables have reversals of their own and the rest lie 4 above: 1601 gives 1616, 1600 gives
// 1604 and 1611 gives 1615, which stays clear of the block starting at 1616.
int EstornoProvisao13(int codigo) {
  switch (codigo) {
    case 1601:
      return 1616;
    case 1603:
      return 1617;
    case 1605:
      return 1618;
    case 1607:
      return 1619;
    default:
      return codigo + 4;
  }
}

}  // namespace contabilizacao

using contabilizacao::EstornoProvisao13;
using contabilizacao::EstornoProvisaoFerias;

// Changes FValorLcto and FCodigoTabCtb as it goes; the caller loads both again for the next row.
void TmoxOContabilizacao::LancarValorEvento(int tipoCalc) {
  // What the special postings already posted.
  const struct {
    int codigo;
    double valor;
  } descontos[] = {{FCodigoTabCtbPlanoSaudeAdesao, FValorLctoPlanoSaudeAdesao},
                   {FCodigoTabCtbPlanoSaudeMensalidade, FValorLctoPlanoSaudeMensalidade},
                   {FCodigoTabCtbPlanoSaudeOutros, FValorLctoPlanoSaudeOutros},
                   {FCodigoTabCtbPlanoSaudeAdesaoFerias, FValorLctoPlanoSaudeAdesaoFerias},
                   {FCodigoTabCtbPlanoSaudeMensalidadeFerias, FValorLctoPlanoSaudeMensalidadeFerias},
                   {FCodigoTabCtbPlanoSaudeOutrosFerias, FValorLctoPlanoSaudeOutrosFerias},
                   {FCodigoTabCtbLiquidoRescisao, FValorLctoDistribuicaoLucro + FValorLctoPLR},
                   {FCodigoTabCtbFerias, FValorLcto13AdtoFerias}};
  // There is no break because several structures may share one table: a sum of 500.00 with 40.00
  // and 120.00 posted apart on the same table goes on as 340.00.
  for (const auto& d : descontos)
    if (FCodigoTabCtb == d.codigo) FValorLcto -= d.valor;

  // With 3,000.00 calculated, 500.00 in FValorLcto13AdtoCalculo and the other three amounts at
  // zero, the value goes on as 2,500.00. The subtraction precedes the calls below so that they
  // find the reduced value.
  if (FCodigoTabCtb == 1000) {
    FValorLcto -=
        PegarCalculoDissidio() + FValorLcto13AdtoCalculo + FValorLctoDistribuicaoLucro + FValorLctoPLR;
    ContabilizarComplDemitidoPagoResc();
    VerifTabLiquido(tipoCalc);
  }
  if (FLiquidoEmDinheiro) {
    // The cash table when the company has its accounts; otherwise the net
    // stays on its own table, as before.
    const int tabela = FCodigoTabCtb;
    FCodigoTabCtb = kTabCtbLiquidoDinheiro;
    Contabiliza();
    // When the cash table had accounts the value is already posted, and going on would post it
    // twice. Otherwise the original table is put back for the ordinary posting.
    if (!FTabCtbSemContaDebCred) return;
    FCodigoTabCtb = tabela;
  }
  Contabiliza();
  // A value on table 1003 makes three postings: 150.00 on 1003, 150.00 on 1002, and -150.00 on
  // 1000 or on the table VerifTabLiquido leaves.
  if (FCodigoTabCtb == 1003) {
    FCodigoTabCtb = 1002;
    Contabiliza();
    FCodigoTabCtb = 1000;
    VerifTabLiquido(tipoCalc);
    FValorLcto = -FValorLcto;
    Contabiliza();
  }
}

void TmoxOContabilizacao::VerifCalculoEvento() {
  CarregarCurCalculoEvento();
  FaixaDoEmpregado(*FCurCalculoEventoComp);
  // A borrowed pointer: the dataset still belongs to FCurCalculoEventoComp, already limited to
  // this employee.
  FCurCalculoComp = FCurCalculoEventoComp.get();

  // These four come before the loop because LancarValorEvento subtracts the amounts they leave;
  // run later, the same money would be posted twice.
  Contabiliza13Adiantamento();
  ContabilizaDistribuicaoLucro();
  ContabilizaPLR();
  ContabilizaPlanoSaude();

  const int tipoCalc = FCurPeriodoCalculo->Fields(ixCodigoTipoCalc)->AsInteger();
  const bool porEvento = EhLayoutVariavel() && SepararPorEvento();
  TnClientDataSet& ev = *FCurCalculoEvento;
  // The three columns are optional, as the statement of the variable layout need not have them; a
  // null pointer simply turns the net-pay treatment off.
  const TField* liquido = ev.FindField("LIQUIDO");
  const TField* modoPgto = ev.FindField("MODOPGTO");
  const TField* dataPgto = ev.FindField("DATAPGTOFOLHA");
  for (ev.First(); !ev.Eof(); ev.Next()) {
    FTipoEventoDesc.clear();
    FValorLcto = ev.Fields(1)->AsFloat();
    FCodigoTabCtb = ev.Fields(0)->AsInteger();
    if (porEvento) FCodigoEvento = ev.Fields(2)->AsInteger();
    // The net pay: in cash to the cash table, by bank credit (payment mode
    // 3) to its own; both on the employee's payment date, the day the cash
    // or the bank pays it.
    const bool ehLiquido = liquido && modoPgto && liquido->AsInteger() == 1 && !modoPgto->IsNull();
    FLiquidoEmDinheiro = ehLiquido && modoPgto->AsInteger() == 1;
    FDataLctoLiquido = ehLiquido && (modoPgto->AsInteger() == 3 || FLiquidoEmDinheiro) && dataPgto &&
                               !dataPgto->IsNull()
                           ? std::floor(dataPgto->AsDateTime())
                           : 0;

    LancarValorEvento(tipoCalc);
    // Cleared after each row so that the provisions below do not inherit the cash table or the
    // payment date.
    FLiquidoEmDinheiro = false;
    FDataLctoLiquido = 0;
  }
  FCodigoEvento = 0;

  if (!FContabilizaProvisao || !(tipoCalc == 1 || tipoCalc == 3 || tipoCalc == 6)) return;

  {
    // Only a query to run needs the transaction.
    std::optional<TTransacaoRO> ro;
    // This variant is queried again for each employee, while the other one reads the company's
    // employees together and narrows them afterwards.
    if (nConfig().GetUsarProvisaoFeriasAntiga() && nConfig().GetContabilizaProvisaoFeriasAntiga()) {
      ro.emplace();
      AbrirOuAtualizar(FCurProvisaoFerias, "ProvisaoFerias04", *FParams);
    } else {
      // Establishments of the transfers between branches: the last of each kind.
      int entrada = Param("CodigoEstab").AsInteger(), saida = entrada;
      // Both establishments start as the CodigoEstab parameter, so without transfers they are
      // equal.
      if (FCurFilialTransfProvisaoFeriasEmDias) {
        TnClientDataSet& t = *FCurFilialTransfProvisaoFeriasEmDias;
        for (t.First(); !t.Eof(); t.Next()) {
          if (static_cast<long long>(t.FieldByName("VALORTRANSF")->AsFloat()) > 0)
            entrada = t.FieldByName("CODIGOESTAB")->AsInteger();
          else
            saida = t.FieldByName("CODIGOESTAB")->AsInteger();
        }
      }
      // The company's employees at once, read again only when the
      // establishments change.
      if (!FCurProvisaoFerias || entrada != provisaoFilialEntrada_ || saida != provisaoFilialSaida_) {
        ro.emplace();
        Param("pFilialEntrada").SetAsInteger(entrada);
        Param("pFilialSaida").SetAsInteger(saida);
        contabilizacao::AbrirPorEmpregado(
            FCurProvisaoFerias, TnMoxSQLCalcularProvisaoFeriasEmDias::GetSQLContabilizacaoEmpregados(), *FParams);
        // Noted after the opening, so a failed read is not mistaken for a valid one.
        provisaoFilialEntrada_ = entrada;
        provisaoFilialSaida_ = saida;
      }
      FaixaDoEmpregado(*FCurProvisaoFerias);
    }
    if (!FCurProvisao13) {
      if (!ro) ro.emplace();
      contabilizacao::AbrirPorEmpregado(FCurProvisao13, "Provisao1302", *FParams);
    }
    if (ro) ro->Commit();
  }
  FaixaDoEmpregado(*FCurProvisao13);

  TnClientDataSet& pf = *FCurProvisaoFerias;
  const TField* empregado = pf.FindField("CODIGOFUNCCONTR");
  for (pf.First(); !pf.Eof(); pf.Next()) {
    for (int i = 0; i < pf.FieldCount(); ++i) {
      const TField* f = pf.Fields(i);
      // Stripping the letter C from this name leaves no number, and std::stoi would throw.
      if (f == empregado) continue;
      FValorLcto = f->AsFloat();
      // The column name carries the table: C1501 holding -80.00 becomes 1501, then 80.00 on table
      // 1518.
      std::string nome = UpperCase(f->FieldName());
      std::string digitos;
      for (char c : nome)
        if (c != 'C') digitos += c;
      FCodigoTabCtb = std::stoi(digitos);
      if (FValorLcto < 0) {
        FValorLcto = -FValorLcto;
        FCodigoTabCtb = EstornoProvisaoFerias(FCodigoTabCtb);
      }
      FTipoEventoDesc = BuscarTipoEvento(FCodigoTabCtb);
      Contabiliza();
    }
  }

  TnClientDataSet& p13 = *FCurProvisao13;
  for (p13.First(); !p13.Eof(); p13.Next()) {
    // Columns 0 to 11 stand for tables 1600 to 1611, so the query's column order matters: -35.00
    // in column 1 is posted as 35.00 on table 1616.
    for (int i = 1600; i <= 1611; ++i) {
      FValorLcto = p13.Fields(i - 1600)->AsFloat();
      FCodigoTabCtb = i;
      if (FValorLcto < 0) {
        FValorLcto = -FValorLcto;
        FCodigoTabCtb = EstornoProvisao13(i);
      }
      FTipoEventoDesc = BuscarTipoEvento(FCodigoTabCtb);
      Contabiliza();
    }
    FValorLcto = p13.Fields(12)->AsFloat();
    FCodigoTabCtb = 1620;
    Contabiliza();
  }
}
