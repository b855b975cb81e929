/*
 * Creates the FGTS debits that calculated taxes call for but that are missing up to a chosen
 * competence, then reports company debits whose totals disagree with those of their employees.
 * ValidarDado settles the companies and the competence, and AcertoSaldoFGTSFuncionario does the
 * rest in one transaction. It loads what is already recorded, walks the tax rows in a fixed order
 * and gathers them into pending company and employee debits. These are written whenever company or
 * competence changes, company debits first because employee debits carry their key. Recorded
 * debits are not updated.
 */
#include "staffdesk/utilities/nMoxDPCorrecaoSaldoFGTS.h"

#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/ParamItem.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

namespace {

using TDia = long;  // a date as a whole day number
// The small addition absorbs rounding: a date stored a hair below a whole number, such as
// 44999.9999999999, still gives day 45000, while 45000.75 also gives 45000. Dates can then be
// compared exactly as parts of map keys.
TDia Dia(pl::TDateTime d) { return static_cast<TDia>(std::floor(static_cast<double>(d) + 1e-9)); }

// The text is appended to the competence in a notice; an unlisted type adds nothing.
const char* TextoTipoFGTS(int t) {
  switch (t) {
    case 1: return " - Normal";
    case 2: return " - 13º Salário";
    case 3: return " - GRRF";
    case 4: return " - GRRF Complementar";
    case 5: return " - Normal Complementar";
    default: return "";
  }
}

// Says whether a collection code stored for another company may be used as it is. The walk
// replaces a code outside this list with 150.
bool CodigoAceito(int c) {
  static const std::set<int> aceitos = {115, 130, 135, 145, 150, 155, 211, 307, 317,
                                        327, 337, 345, 418, 604, 608, 640, 650, 660};
  return aceitos.count(c) != 0;
}

std::string MesPorExtenso(pl::TDateTime d) {
  static const char* const meses[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                      "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
  int a, m, dd;
  pl::DecodeDate(d, a, m, dd);
  return std::string(meses[m - 1]) + ", " + std::to_string(a);
}

// A company debit waiting to be written. Chave is assigned in memory when the entry is created, so
// employee debits can refer to it before it reaches the database.
struct TDebitoEmpresa {
  int Empresa, Chave, Estab, Imposto;
  TDia Compet;
  double Base, Valor;
};
// An employee debit waiting to be written. Chave is the key of the company debit it belongs to,
// and Seq is its number within contract, competence and type.
struct TDebitoFunc {
  int Empresa, Contrato;
  TDia Compet;
  int Tipo, Imposto, Seq, Estab;
  double Base, Devido, Adic;
  int Chave;
};

}  // namespace

// Starting from the first of the month, one month and six days lead to the 7th of the following
// month. A Saturday (7) goes back one day and a Sunday (1) two, so both fall on the Friday before:
// a 7th on a Sunday is due on the 5th.
pl::TDateTime VencimentoDebitoFGTS(pl::TDateTime compet) {
  pl::TDateTime v = pl::IncMonth(compet, 1) + 6;
  const int dia = pl::DayOfWeek(v);
  if (dia == 7) v = v - 1;
  else if (dia == 1) v = v - 2;
  return v;
}

const pl::ParamItemDef TnMoxDPCorrecaoSaldoFGTS::Form[] = {
    {.Alias = "pCodigoEmpresa", .ConsultMultSelect = true},
    {.Alias = "pCompet", .Caption = "Competência", .Dicionario = "DICDATAMESANO"},
};

void TnMoxDPCorrecaoSaldoFGTS::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                const pl::TnNotifyEvent& e) {
  GerarAcaoUtilitario(c, l, e);
}

std::span<const pl::ParamItemDef> TnMoxDPCorrecaoSaldoFGTS::FormParams() const { return Form; }

// The routine starts, commits and rolls back its own transaction on the connection, so none is
// wanted around it.
void TnMoxDPCorrecaoSaldoFGTS::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetNaoCriarTrans(true);
}

void TnMoxDPCorrecaoSaldoFGTS::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

void TnMoxDPCorrecaoSaldoFGTS::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  FEmpresas = pl::Trim(Param("pCodigoEmpresa"));
  // A competence that is not a month and year would select nothing and
  // still report success: it is refused before anything is read.
  FCompet = 0;
  if (!pl::Trim(Param("pCompet")).empty()) {
    try {
      // Brought to the first of the month, so that any day of it selects the same competences.
      FCompet = pl::StartOfTheMonth(Item("pCompet").GetAsDate());
    } catch (const std::exception&) {
      FCompet = 0;
    }
  }
  // Zero marks a competence that was left empty or could not be read, and both end in the same
  // refusal.
  if (Dia(FCompet) <= 0) throw pl::EnParam(Item("pCompet"), "Competência inválida.");
}

void TnMoxDPCorrecaoSaldoFGTS::Executar() {
  pl::TnDMDovodOroza::Executar();
  AcertoSaldoFGTSFuncionario();
}

// The tables are read once into sets and maps, and the walk then decides from memory what is
// missing. What is found already recorded at the start is left alone, so running it again does not
// add to those debits.
void TnMoxDPCorrecaoSaldoFGTS::AcertoSaldoFGTSFuncionario() {
  pl::TnAviso aviso(GetMsgTreeLista());
  pl::TnFraProgresso& prog = GetProgresso();
  prog.MostrarSimples();
  pl::TnDMConexao* con = pl::nDMConexao();
  if (!con) throw pl::Exception("Nenhuma conexão com o banco de dados está aberta");
  // The number 1 given here is repeated in the commit and the rollback at the end, and must stay
  // the same in the three.
  con->StartTransaction(1, true, false);
  try {
    const std::string sqlDebito =
        "insert into DEBITOFGTS ( CODIGOEMPRESA ,CHAVEDEBITOFGTS ,CODIGOESTAB ,CODIGOIMPOSTO ,VARIACAOIMPOSTO "
        ",DATALCTOCTR ,DATAFINAL ,BASECALCULO ,VALORDEBITO ,DATAVENCIMENTO ,OBSERVDEBITO ,FORMADEBITO ,SITUACAODEBITO "
        ",CHAVEORIGEM ,CODIGOUSUARIO ,DATAHORADEBITO ,ORIGEMDADO) values (:pCODIGOEMPRESA ,:pCHAVEDEBITOFGTS "
        ",:pCODIGOESTAB ,:pCODIGOIMPOSTO ,:pVARIACAOIMPOSTO ,:pDATALCTOCTR ,:pDATAFINAL ,:pBASECALCULO ,:pVALORDEBITO "
        ",:pDATAVENCIMENTO ,:pOBSERVDEBITO ,:pFORMADEBITO ,:pSITUACAODEBITO ,:pCHAVEORIGEM ,:pCODIGOUSUARIO "
        ",:pDATAHORADEBITO ,:pORIGEMDADO )";
    const std::string sqlDebitoFunc =
        "insert into DEBITOFGTSFUNC ( CODIGOEMPRESA ,CodigoFuncContr ,DATALCTOCTR ,TIPOFGTS ,SEQ ,CODIGOESTAB "
        ",MODALIDADEARQUIVO ,BASECALCULO ,VALORDEVIDO ,VALORADICDEVIDO ,CHAVEDEBITOFGTS) values ( :pCODIGOEMPRESA "
        ",:pCodigoFuncContr ,:pDATALCTOCTR ,:pTIPOFGTS ,:pSEQ ,:pCODIGOESTAB ,:pMODALIDADEARQUIVO ,:pBASECALCULO "
        ",:pVALORDEVIDO ,:pVALORADICDEVIDO ,:pCHAVEDEBITOFGTS)";
    // Gives the company condition in the form that is appended to an existing WHERE.
    auto cond = [&](const char* coluna) { return pl::FilterInterval(coluna, FEmpresas); };
    const pl::Variant compet = pl::Variant::FromDate(FCompet);

    // Everything the walk looks up, read once.
    std::set<int> rateia;
    {
      // This query has no other condition, so it writes its own WHERE, and none when no company
      // was chosen.
      const std::string c = FEmpresas.empty() ? "" : " where " + pl::FilterInterval("CODIGOEMPRESA", FEmpresas, pl::tiNumeric, 0, false);
      auto ds = pl::ExecutarSQL("select CODIGOEMPRESA ,UTILRATEIO from CFGEMPRESAMOX" + c + " order by 1");
      for (ds->First(); !ds->Eof(); ds->Next())
        if (pl::Trim(ds->Fields(1)->AsString()) == "1") rateia.insert(ds->Fields(0)->AsInteger());
    }
    // Collection code by company and other company. Types 5 and 8 are not loaded, so a tax row
    // naming one of them finds nothing here and keeps the default code.
    std::map<std::pair<int, int>, int> outras;
    {
      auto ds = pl::ExecutarSQL(
          "select CODIGOEMPRESA ,CODIGOOUTEMP ,CODIGOIMPOSTO from OUTRAEMPEMP where TIPOOUTEMP <> 5 and TIPOOUTEMP <> 8" +
          cond("CODIGOEMPRESA") + " order by 1,2");
      for (ds->First(); !ds->Eof(); ds->Next())
        outras[{ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger()}] = ds->Fields(2)->AsInteger();
    }
    using TChaveFunc = std::tuple<int, int, TDia, int>;  // company, contract, competence, type
    // Contract, competence and type combinations that had a debit before the run; the walk creates
    // nothing for them.
    std::set<TChaveFunc> funcGravados;
    std::map<TChaveFunc, int> ultimoSeq;  // the greatest SEQ stored
    {
      auto ds = pl::ExecutarSQL(
          " select CODIGOEMPRESA ,CodigoFuncContr ,DATALCTOCTR ,TIPOFGTS, max(SEQ) from DEBITOFGTSFUNC where "
          "DATALCTOCTR <= :pCompet" +
              cond("CODIGOEMPRESA") + " group by 1, 2, 3, 4 order by 1, 2, 3, 4 ",
          compet);
      for (ds->First(); !ds->Eof(); ds->Next()) {
        const TChaveFunc k{ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(), Dia(ds->Fields(2)->AsDateTime()),
                           ds->Fields(3)->AsInteger()};
        funcGravados.insert(k);
        ultimoSeq[k] = ds->Fields(4)->AsInteger();
      }
    }
    using TChaveEmp = std::tuple<int, int, TDia, int>;  // company, branch, competence, collection code
    // This set stays as read, whereas chaves also receives the debits created during the walk. The
    // two must remain separate: if new debits were entered here, the second tax row of one would
    // be skipped instead of added to its total.
    std::set<TChaveEmp> empGravados;
    std::map<TChaveEmp, int> chaves;
    {
      auto ds = pl::ExecutarSQL(
          "SELECT CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, CHAVEDEBITOFGTS from DEBITOFGTS where "
          "DATALCTOCTR <= :pCompet" +
              cond("CODIGOEMPRESA") + " order by 1, 2, 3, 4",
          compet);
      for (ds->First(); !ds->Eof(); ds->Next()) {
        const TChaveEmp k{ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(), Dia(ds->Fields(2)->AsDateTime()),
                          ds->Fields(3)->AsInteger()};
        empGravados.insert(k);
        // If several debits share company, branch, competence and code, the first one read
        // supplies the key.
        chaves.try_emplace(k, ds->Fields(4)->AsInteger());
      }
    }
    // The walk depends on this order of company, branch, competence and contract: it detects a
    // change by comparing neighbouring rows. A competence can therefore come up again under the
    // next branch.
    auto impostos = pl::ExecutarSQL(
        "select IC.CODIGOEMPRESA ,IC.CODIGOPERCALCULO ,IC.CodigoFuncContr ,PC.COMPET ,IC.CODIGOESTAB ,IC.CODIGOOUTEMP "
        ",IC.BASEFGTSNORM ,IC.BASEFGTS13 ,IC.VALORFGTSNORM ,IC.VALORFGTS13 ,IC.VALORADICFGTSNORM ,IC.VALORADICFGTS13 "
        ",PC.TIPODCTOCOMPL from IMPOSTOCALCULO IC join PERIODOCALCULO PC on IC.CODIGOEMPRESA=PC.CODIGOEMPRESA and "
        "IC.CODIGOPERCALCULO=PC.CODIGOPERCALCULO where PC.COMPET <= :pCompet and IC.ComProcesso = '1'" +
            cond("IC.CODIGOEMPRESA") + " order by 1,5,4,3",
        compet);

    // Asks the database, which does not know the debits still pending; the walk counts on from
    // this number by itself within a company.
    auto proximaChave = [&](int empresa) {
      return static_cast<int>(pl::nDMSQLDataSet().PegarProximoCodigo(
          "DEBITOFGTS", "CHAVEDEBITOFGTS", "CODIGOEMPRESA = " + pl::InteiroParaSQL(empresa), 0, 1));
    };
    std::map<int, int> seq;  // next SEQ of types 1, 5 and 2
    // Sets the next number for the three types the walk can create: a greatest stored SEQ of 3
    // gives 4, and none stored gives 1.
    auto carregarSeq = [&](int empresa, int contrato, TDia c) {
      for (int t : {1, 5, 2}) {
        auto it = ultimoSeq.find({empresa, contrato, c, t});
        seq[t] = it == ultimoSeq.end() ? 1 : it->second + 1;
      }
    };

    // The vectors keep the debits in the order of creation, and the maps find the entry to add to.
    // The maps hold positions rather than pointers, because a growing vector moves its elements.
    std::vector<TDebitoEmpresa> pendEmp;
    std::map<TChaveEmp, std::size_t> pendEmpIdx;
    std::vector<TDebitoFunc> pendFunc;
    std::map<std::tuple<int, TDia, int, int, int>, std::size_t> pendFuncIdx;

    // Writes the pending debits and empties the lists. Company debits go in first, so that the key
    // carried by the employee debits is already there. Errors it does not handle itself are
    // rethrown with a heading and end the whole run.
    auto gravarPendentes = [&] {
      try {
        std::vector<std::vector<pl::Variant>> linhas;
        const pl::Variant agora = pl::Variant::FromDate(pl::Now());
        for (const TDebitoEmpresa& d : pendEmp) {
          const pl::TDateTime c = static_cast<pl::TDateTime>(d.Compet);
          // The values must stay in the order of the column list in sqlDebito, because the batch
          // passes them by position.
          linhas.push_back({d.Empresa, d.Chave, d.Estab, d.Imposto, 71, pl::Variant::FromDate(c),
                            pl::Variant::FromDate(pl::EndOfTheMonth(c)), d.Base, d.Valor,
                            pl::Variant::FromDate(VencimentoDebitoFGTS(c)), "Correções Diversas", 0, 1, "MOX-FGTS", 0,
                            agora, 3});
        }
        if (!linhas.empty()) pl::ExecutarSQLLote(sqlDebito, linhas);
        auto linhaFunc = [](const TDebitoFunc& d) -> std::vector<pl::Variant> {
          return {d.Empresa, d.Contrato, pl::Variant::FromDate(static_cast<pl::TDateTime>(d.Compet)), d.Tipo, d.Seq,
                  d.Estab, 0, d.Base, d.Devido, d.Adic, d.Chave};
        };
        // Called once the database has accepted the row, so a refused debit does not use up a
        // number. A missing entry starts at 0, and the first SEQ of 1 is then recorded.
        auto gravado = [&](const TDebitoFunc& d) {
          int& u = ultimoSeq[{d.Empresa, d.Contrato, d.Compet, d.Tipo}];
          if (d.Seq > u) u = d.Seq;
        };
        if (!pendFunc.empty()) {
          std::vector<std::vector<pl::Variant>> todas;
          for (const TDebitoFunc& d : pendFunc) todas.push_back(linhaFunc(d));
          bool emLote = true;
          {
            // The savepoint limits the undo to the employee batch; the company debits inserted
            // just before it survive.
            pl::TSavePoint sp(con);
            try {
              pl::ExecutarSQLLote(sqlDebitoFunc, todas);
              sp.Liberar();
            } catch (const std::exception& e) {
              const pl::TnDBErros k = pl::ErroBanco(e);
              // A duplicate or a missing parent row can be the fault of a single debit, so these
              // errors lead to the retry one by one. Other errors are passed on.
              if (k != pl::neKeyViolation && k != pl::neIndexUnico && k != pl::neFKViolation) throw;
              sp.Desfazer();
              emLote = false;
            }
          }
          if (emLote) {
            for (const TDebitoFunc& d : pendFunc) gravado(d);
          } else {
            // Row by row: a refused debit is reported and the others go on.
            for (std::size_t i = 0; i < pendFunc.size(); ++i) {
              const TDebitoFunc& d = pendFunc[i];
              // Each row has its own savepoint, so a refusal undoes that insert and leaves the
              // accepted ones in place.
              pl::TSavePoint sp(con);
              try {
                // The prepared values are used again; position i in todas matches position i in
                // pendFunc.
                pl::ExecutarSQLDireto(sqlDebitoFunc, pl::Variant(todas[i]));
                sp.Liberar();
                gravado(d);
              } catch (const std::exception& e) {
                const pl::TnDBErros k = pl::ErroBanco(e);
                // The kind of refusal chooses the title under which the notice with competence,
                // company and contract is then listed.
                if (k == pl::neKeyViolation || k == pl::neIndexUnico)
                  aviso.AddTituloMensagem("Funcionário já possui o Débito FGTS", pl::ntMsgConfirmacao);
                else if (k == pl::neFKViolation)
                  aviso.AddTituloMensagem("Funcionário não possui o Débito FGTS para a Empresa", pl::ntMsgConfirmacao);
                else
                  throw;
                sp.Desfazer();
                aviso.AddAviso("Competência: " + MesPorExtenso(static_cast<pl::TDateTime>(d.Compet)) +
                                   TextoTipoFGTS(d.Tipo),
                               d.Empresa, d.Contrato);
              }
            }
          }
        }
      } catch (const std::exception& e) {
        throw pl::Exception(std::string("Erro durante atualização FGTS\r\n") + e.what());
      }
      // The four are cleared together, because the maps hold positions in the vectors and would
      // point at nothing if just the vectors were emptied.
      pendEmp.clear();
      pendEmpIdx.clear();
      pendFunc.clear();
      pendFuncIdx.clear();
    };

    prog.ConfigurarProgressoTotal(impostos->RecordCount(), "Gerando Saldo FGTS...");
    // The field objects are fetched once and give the values of whichever row the query stands on,
    // so the loop reads them again after moving on. They belong to the query and must not be used
    // after it is destroyed.
    const pl::TField *fEmp = impostos->Fields(0), *fContr = impostos->Fields(2), *fCompet = impostos->Fields(3),
                     *fEstab = impostos->Fields(4), *fOutEmp = impostos->Fields(5), *fBaseN = impostos->Fields(6),
                     *fBase13 = impostos->Fields(7), *fValN = impostos->Fields(8), *fVal13 = impostos->Fields(9),
                     *fAdicN = impostos->Fields(10), *fAdic13 = impostos->Fields(11), *fDcto = impostos->Fields(12);
    impostos->First();
    int proxChave = 0;
    bool chaveUsada = false;
    // The first row has no predecessor to differ from, so its key and numbers are loaded before
    // the loop.
    if (!impostos->Eof()) {
      proxChave = proximaChave(fEmp->AsInteger());
      carregarSeq(fEmp->AsInteger(), fContr->AsInteger(), Dia(fCompet->AsDateTime()));
    }
    while (!impostos->Eof()) {
      const int empresa = fEmp->AsInteger(), contrato = fContr->AsInteger(), estab = fEstab->AsInteger();
      const TDia c = Dia(fCompet->AsDateTime());
      const double baseN = fBaseN->AsFloat(), base13 = fBase13->AsFloat(), valN = fValN->AsFloat(),
                   val13 = fVal13->AsFloat(), adicN = fAdicN->AsFloat(), adic13 = fAdic13->AsFloat();
      // The default is 115. A company that shares costs takes the code of the other company named
      // in the row: a stored 155 is used as it is, a stored 999 becomes 150, and a pair that was
      // not loaded leaves 115.
      int imposto = 115;
      if (const int outEmp = fOutEmp->AsInteger(); outEmp != 0 && rateia.count(empresa))
        if (auto it = outras.find({empresa, outEmp}); it != outras.end())
          imposto = CodigoAceito(it->second) ? it->second : 150;
      const TChaveEmp ke{empresa, estab, c, imposto};
      // Rows whose amounts add up to zero or less create no company debit, nor does one already
      // recorded.
      if (baseN + base13 + valN + val13 + adicN + adic13 > 0 && !empGravados.count(ke)) {
        if (auto it = pendEmpIdx.find(ke); it != pendEmpIdx.end()) {
          pendEmp[it->second].Base += baseN + base13;
          pendEmp[it->second].Valor += valN + val13 + adicN + adic13;
        } else {
          // The first debit of a company takes the key read from the database, and later ones
          // count up: 40, 41, 42. Without the flag the first would skip a number.
          if (chaveUsada) ++proxChave;
          pendEmpIdx[ke] = pendEmp.size();
          pendEmp.push_back({empresa, proxChave, estab, imposto, c, baseN + base13, valN + val13 + adicN + adic13});
          chaveUsada = true;
          chaves.try_emplace(ke, proxChave);
        }
      }
      // Finds the key whether the company debit was recorded earlier or has just been created. It
      // is 0 when there is neither, as for a row without amounts.
      const int chave = [&] {
        auto it = chaves.find(ke);
        return it == chaves.end() ? 0 : it->second;
      }();
      // Adds one part of the tax row to an employee debit. Rows with the same contract,
      // competence, type and collection code are summed: bases of 1000 and 500 with 80 and 40 due
      // become one debit of 1500 and 120, keeping the number, branch and key of the first row.
      auto parte = [&](int tipo, double base, double devido, double adic) {
        if (base + devido + adic <= 0 || funcGravados.count({empresa, contrato, c, tipo})) return;
        const auto k = std::make_tuple(empresa, c, contrato, tipo, imposto);
        if (auto it = pendFuncIdx.find(k); it != pendFuncIdx.end()) {
          TDebitoFunc& d = pendFunc[it->second];
          d.Base += base;
          d.Devido += devido;
          d.Adic += adic;
          return;
        }
        pendFuncIdx[k] = pendFunc.size();
        pendFunc.push_back({empresa, contrato, c, tipo, imposto, seq[tipo]++, estab, base, devido, adic, chave});
      };
      // A complementary document of type 3 makes the normal part type 5; a blank or other value
      // makes it type 1. The 13th salary part is type 2 in both cases.
      parte(pl::StrToIntDef(pl::Trim(fDcto->AsString()), 0) == 3 ? 5 : 1, baseN, valN, adicN);
      parte(2, base13, val13, adic13);
      prog.IncProgressoTotal();
      impostos->Next();
      const bool fim = impostos->Eof();
      // The fields now show the next row, while the local constants still hold the previous one. A
      // new contract needs its own numbers, and a new company also its own first key.
      if (!fim && (fEmp->AsInteger() != empresa || fContr->AsInteger() != contrato)) {
        if (fEmp->AsInteger() != empresa) {
          proxChave = proximaChave(fEmp->AsInteger());
          chaveUsada = false;
        }
        carregarSeq(fEmp->AsInteger(), fContr->AsInteger(), Dia(fCompet->AsDateTime()));
      }
      // Written at the end and whenever company or competence changes. A change of branch within
      // the same competence does not trigger it, so those debits go out together.
      if (fim || fEmp->AsInteger() != empresa || Dia(fCompet->AsDateTime()) != c) gravarPendentes();
    }
    pl::DestruirSQL(impostos);

    // Company debits whose totals differ from those of their employee
    // debits; one without any employee debit compares with zero.
    aviso.AddTituloMensagem(
        "Empresas com inconsistência entre os dados do Débito FGTS com os dados do Débito FGTS do Funcionário.",
        pl::ntMsgConfirmacao);
    // This reads the debits inserted above before they are committed, so the comparison covers the
    // new ones as well as the old. Null amounts count as zero.
    auto inc = pl::ExecutarSQL(
        "select D.CODIGOEMPRESA, D.CODIGOESTAB, D.CHAVEDEBITOFGTS, D.DATALCTOCTR from DEBITOFGTS D where D.DATALCTOCTR "
        "<= :pCompet and (COALESCE(D.VALORDEBITO, 0) <> COALESCE((select sum(COALESCE(DF.VALORDEVIDO, 0) + "
        "COALESCE(DF.VALORADICDEVIDO, 0)) from DEBITOFGTSFUNC DF where DF.CodigoEmpresa = D.CodigoEmpresa and "
        "DF.ChaveDebitoFGTS = D.ChaveDebitoFGTS), 0) or COALESCE(D.BASECALCULO, 0) <> COALESCE((select "
        "sum(DF.BASECALCULO) from DEBITOFGTSFUNC DF where DF.CodigoEmpresa = D.CodigoEmpresa and DF.ChaveDebitoFGTS = "
        "D.ChaveDebitoFGTS), 0))" +
            cond("D.CODIGOEMPRESA") + " order by 1,2,3",
        compet);
    for (inc->First(); !inc->Eof(); inc->Next())
      aviso.AddAviso("Número do Débito: " + std::to_string(inc->Fields(2)->AsInteger()) +
                         " - Competência: " + pl::DateToStr(inc->Fields(3)->AsDateTime()),
                     inc->Fields(0)->AsInteger());
    // The title was added before knowing whether a difference exists, so it is cleared when there
    // is no notice. Refused employee debits are notices too and lead to the request to
    // recalculate.
    if (aviso.IsEmpty()) {
      aviso.LimparTodosOsAvisos();
      aviso.AddMensagemFinal(pl::ntMsgConfirmacao, "Concluído com sucesso!");
    } else {
      aviso.AddMensagemFinal(pl::ntMsgIncosistencia, "Acesse no menu Utilitários e faça o Recalculo dos Impostos");
    }
    // The list is shown just when a person is at the screen, not in a job or in the cloud.
    if (!pl::EhExecutorJobs() && !pl::EhCloud()) aviso.Listar();
    // Inconsistencies are reported but do not hold back the commit: the debits created stay.
    con->Commit(1);
  } catch (...) {
    // Undoes the debits of the whole run, including those of competences already written, since
    // nothing was committed along the way.
    con->RollBack(1);
    prog.Esconder();
    throw;
  }
  prog.Esconder();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoSaldoFGTS);
