// TmoxORais: the RAIS run of a base year.
#include <set>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/MessageTree.h"
#include "platform/ui/Progresso.h"
#include "wagebase/rais-caged/Dadosrais.h"
#include "wagebase/rais-caged/nmoxORais.h"

namespace {

std::string Quatro(int n) { return pl::FormatFloat("0000", n); }

int Inteiro(const pl::TnClientDataSet& ds, const char* campo) {
  return pl::VarToIntDef(ds.FieldByName(campo)->AsVariant(), 0);
}

std::string Texto(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? std::string() : f->AsString();
}

// The digits of a text as a number; 0 when there are none.
std::int64_t Digitos(const std::string& texto) {
  std::int64_t n = 0;
  const std::string d = pl::LimparStrToInteger(texto);
  return !d.empty() && pl::TryStrToInt64(d, n) ? n : 0;
}

// The stop of the run for contracts without CTPS history: rolled back, not
// an error.
struct TParadaSemCTPS {};

}  // namespace

void TmoxORais::ZerarAcumuladores() {
  for (int i = 0; i < 12; ++i) FBaseFGTS[i] = FBaseFGTS13Tipo23[i] = FBaseFGTS13[i] = FRemunDada[i] = 0;
  FParcDada = FAdtoDada = 0;
}

void TmoxORais::LiberarCursores() {
  for (auto* ds : {&ACurTipo1, &ACurTipo2, &ACurAutitoriaRescisao, &FMovto, &AcurAfast, &ACurAcidente, &ACurAcidenteRat, &ACloneFuncLocal, &ACurFuncLocal, &ACurTabelaINSS, &ACurSind, &ACurNumerProp, &ACurDataBase,
                   &ACurGRCSEmp, &ACurFunc, &ACurTipoContrato, &ACurEstabilidade, &ACurImpostoCalc, &ACurRescisaoEvEstrut,
                   &ACurRescisaoRatEstrut, &ACurRescisao, &ACurRescisaoAPI, &ACurRescisaoEv, &ACurRescisaoRat,
                   &ACurRescisaoEvMulta, &ACurRescisaoRatDim, &ACurSUMValEvento, &ACurAdiantDecDifMesResc,
                   &ACurHorasEvento, &ACurHorasRateio, &ACurHorasRateioDim, &ACurOutraEmpresa, &ACurAfastFuncLocal, &ACurFuncEmpresa})
    pl::DestruirSQL(*ds);
  FFunc = nullptr;
  FFuncEmpresa = -1;
}

std::unique_ptr<TRais> TmoxORais::GerarRais(int anoBase, int codigoGrupoProc, const std::string& codigoEmpresa,
                                             pl::TnFraProgresso* progresso, pl::ITreeMessager* msgLista, int gerar) {
  // Checked before anything runs: only numbers and selections reach the SQL.
  if (gerar < 0 || gerar > 2) throw pl::Exception("Opção de geração da RAIS inválida: " + std::to_string(gerar));
  if (anoBase < 1900 || anoBase > 2999) throw pl::Exception("Ano base da RAIS inválido: " + std::to_string(anoBase));
  pl::TnDMConexao* con = pl::nDMConexao();
  if (!con) throw pl::Exception("TmoxORais.GerarRais: sem conexão com o banco de dados");
  const std::string empresas = pl::EmpresasGrupoCalculo(codigoGrupoProc, codigoEmpresa, true);
  const std::string filtroEmp = MontarFilterEmp(empresas, codigoEmpresa, codigoGrupoProc);

  Progresso = progresso;
  MsgLista = msgLista;
  FMovimento.clear();
  FCalcRemuneracaoMesDemissao.clear();
  auto rais = std::make_unique<TRais>();
  FRais = rais.get();
  TemObra = false;
  PendenciaEmDocumentoObrigatorio.clear();
  FNoSemLocal = FNoSemRateio = FNoSindicato = FNoHoras = 0;
  std::set<std::string> chaves;
  LiberarCursores();
  PrepararParametros(anoBase);
  FPorteEmpresa = -1;

  ACurAcidente = pl::ExecutarSQL(PegarSQLAcidenteTrabServMilitar(FDataInicial, FDataFinal, empresas));
  ACurAcidente->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;COMPET;CODIGOESTRUT");
  ACurAcidenteRat = pl::ExecutarSQL(PegarSQLAcidenteTrabServMilitarRat(FDataInicial, FDataFinal, empresas));
  ACurAcidenteRat->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOOUTEMP;COMPET;CODIGOESTRUT");
  ixAcidEstrut = ACurAcidente->FieldByName("CODIGOESTRUT")->Index();
  ixAcidValor = ACurAcidente->FieldByName("VALOREVENTO")->Index();
  ixAcidRatEstrut = ACurAcidenteRat->FieldByName("CODIGOESTRUT")->Index();
  ixAcidRatValor = ACurAcidenteRat->FieldByName("VALOREVENTO")->Index();
  ACurTipo1 = pl::ExecutarSQL(PegarSQLCurTipo1(gerar, anoBase, FDataInicial, FDataFinal, filtroEmp));

  // The branches, works and service takers of each contract in the year.
  if (Progresso) Progresso->SetTextoParcial("Aguarde... Carregando Dados Históricos Filiais/ Obra Tomador/ Serviço.");
  const std::string filtroLocal = pl::FilterInterval("FL.CodigoEmpresa", empresas);
  ACurFuncLocal = pl::ExecutarSQL(pl::Format(PegarSQLHistoricoLocal(), {filtroLocal}), *FParams);
  if (Progresso) Progresso->SetTexto("Gerando Estrutura dos Históricos Filiais/ Obra Tomador/ Serviço.");
  FControleRais->Processar(anoBase, *ACurFuncLocal);
  ACurFuncLocal->SetIndexFieldNames("CodigoEmpresa;CodigoEstab;CodigoFuncContr;DataTransf;CodigoOutEmp;TipoAdmRais");
  ACloneFuncLocal = pl::CloneCDS(*ACurFuncLocal, true);
  ACloneFuncLocal->SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;CodigoEstab;DataTransf;DataFinal");

  std::string exclusao = "delete from RaisReg1 RR where RR.AnoBase = " + pl::ValorParaSQL(anoBase, pl::kTipoCampoInteiro) +
                         pl::FilterInterval("RR.CodigoEmpresa", empresas);
  if (codigoGrupoProc != 0 && !pl::Trim(codigoEmpresa).empty())
    exclusao += pl::FilterInterval("RR.CodigoEmpresa", pl::Trim(codigoEmpresa), pl::tiNumeric, 0, true, 1);
  if (gerar != 2)
    exclusao += " and not exists(Select 1 from RaisReg1 R where R.CodigoEmpresa = RR.CodigoEmpresa and R.AnoBase ="
                " RR.AnoBase and R.Entregue = " +
                pl::ValorParaSQL(std::to_string(gerar), pl::kTipoCampoTexto) + ")";

  con->StartTransaction(1);
  try {
    pl::ExecutarSQLDireto(exclusao);

    ACurTabelaINSS = pl::ExecutarSQL("TabelaINSSPer05", *FParams);
    ACurTabelaINSS->SetIndexFieldNames("CodigoTabINSS;DataInicial");
    ACurSind = pl::ExecutarSQL("Sindicato08", pl::Variant::FromDate(pl::Now()));
    ACurSind->SetIndexFieldNames("CodigoSind");
    if (Progresso) {
      Progresso->ConfigurarProgressoTotal(ACurTipo1->RecordCount());
      Progresso->ConfigurarProgressoParcial(4);
    }
    ACurAutitoriaRescisao = pl::ExecutarSQL(
        pl::Format(pl::PegarSQL("AuditoriaRescAvisoPrevio"), {pl::FilterInterval("R.CodigoEmpresa", empresas)}),
        *FParams);
    if (!ACurAutitoriaRescisao->IsEmpty() && MsgLista) {
      const pl::TnNoMsg no = MsgLista->MsgTree(
          1, "Foram encontrados problemas entre as datas do Aviso Prévio e o Tipo do Aviso Prévio nas Rescisões abaixo");
      for (ACurAutitoriaRescisao->First(); !ACurAutitoriaRescisao->Eof(); ACurAutitoriaRescisao->Next())
        MsgLista->MsgTree(1,
                          "Empresa: " + Quatro(Inteiro(*ACurAutitoriaRescisao, "CODIGOEMPRESA")) + " Funcionário: " +
                              Quatro(Inteiro(*ACurAutitoriaRescisao, "CODIGOFUNCCONTR")) + " - " +
                              Texto(*ACurAutitoriaRescisao, "NOMEFUNC"),
                          no);
    }

    pl::TnNoMsg noDuplicado = 0;
    for (ACurTipo1->First(); !ACurTipo1->Eof(); ACurTipo1->Next()) {
      const int empresa = Inteiro(*ACurTipo1, "CODIGOEMPRESA");
      const int estab = Inteiro(*ACurTipo1, "CODIGOESTAB");
      if (Progresso) {
        Progresso->SetTextoParcial("Aguarde... Carregando Dados.");
        Progresso->SetTexto("Empresa: " + Quatro(empresa) + " - " + Texto(*ACurTipo1, "NOMEEMPRESA") + " - Filial: " +
                            Quatro(estab));
      }
      const std::string digitos = pl::LimparStrToInteger(Texto(*ACurTipo1, "INSCRFEDERAL"));
      std::int64_t inscricao = 0;
      if (digitos.empty() || !pl::TryStrToInt64(digitos, inscricao))
        throw pl::Exception("Inscrição federal inválida na RAIS: Empresa: " + Quatro(empresa) + " Filial: " +
                            Quatro(estab));
      const std::string chave = Quatro(empresa) + pl::FormatFloat("0000000000000000", static_cast<double>(inscricao));
      if (!chaves.insert(chave).second) {
        if (MsgLista) {
          if (!noDuplicado) noDuplicado = MsgLista->MsgTree(1, "CNPJ duplicado");
          MsgLista->MsgTree(1, "Empresa: " + Quatro(empresa) + " Filial: " + Quatro(estab), noDuplicado);
        }
        continue;
      }

      FPrefixo = "00";
      FParams->ParamByName("pCodigoEmpresa").SetAsInteger(empresa);
      FParams->ParamByName("pCodigoEstab").SetAsInteger(estab);
      if (!ACurTipo2)
        ACurTipo2 = pl::ExecutarSQL("Tipo2Rais", *FParams);
      else
        pl::RefreshSQL(*ACurTipo2, *FParams);
      CriarCopiaMovimento();
      AbrirCursoresContrato();
      IncluirFuncionariosSemImposto();

      // Without movement of its own the establishment still gets its record.
      FMovto->SetRange({pl::Variant(0)}, {pl::Variant(0)});
      const bool semMovimentoProprio = FMovto->IsEmpty();
      FMovto->CancelRange();
      if (semMovimentoProprio) {
        AdicionarEstabelecimento(1, FPrefixo, inscricao, 0, 0, 0);
        IncrementarPrefixo();
      }
      FMovto->First();
      if (Progresso) Progresso->SetTextoParcial("Gerando Arquivo");
      if (!FMovto->IsEmpty()) PercorrerMovimento(inscricao);
      if (Progresso) Progresso->IncProgressoTotal();
    }

    if (!FMovimento.empty() && MsgLista) {
      const pl::TnNoMsg no = MsgLista->MsgTree(
          1, "Funcionários não gerados na RAIS por não possuírem valores. Favor confirmar se realmente não possuem "
             "movimento!");
      for (const auto& [_, m] : FMovimento)
        MsgLista->MsgTree(1,
                          "Empresa: " + Quatro(m.CodigoEmpresa) + " Funcionário: " +
                              pl::FormatFloat("000000", m.CodigoFuncContr) + " - " + m.NomeFunc,
                          no);
    }
    if (!PendenciaEmDocumentoObrigatorio.empty()) {
      if (MsgLista) {
        const pl::TnNoMsg no = MsgLista->MsgTree(
            0, "Funcionários sem histórico de CTPS, com isso a RAIS não será validada. Favor corrigir e gerar novamente!");
        for (const std::string& linha : PendenciaEmDocumentoObrigatorio) MsgLista->MsgTree(0, linha, no);
      }
      throw TParadaSemCTPS{};
    }
    con->Commit(1);
  } catch (const TParadaSemCTPS&) {
    con->RollBack(1);
  } catch (...) {
    try {
      con->RollBack(1);
    } catch (...) {
    }
    LiberarCursores();
    FRais = nullptr;
    throw;
  }
  LiberarCursores();
  FRais = nullptr;
  return rais;
}

void TmoxORais::CriarCopiaMovimento() {
  // A working copy of the monthly movement, by other company, contract,
  // competence and calculation type.
  FMovto = pl::CloneCDS(*ACurTipo2, false);
  FMovto->SetIndexFieldNames("CodigoOutEmp;CodigoFuncContr;Compet;CodigoTipoCalc");
}

void TmoxORais::PercorrerMovimento(std::int64_t inscricao) {
  pl::TnClientDataSet& m = *FMovto;
  ZerarAcumuladores();
  FHoraExtra.clear();
  int ultimaOutEmp = -1, ultimoContrato = -1;
  bool primeira = true;
  if (Progresso) Progresso->ConfigurarProgressoParcial(m.RecordCount());
  for (m.First(); !m.Eof(); m.Next()) {
    bool novoEstab = false;
    const int outEmp = Inteiro(m, "CODIGOOUTEMP");
    const int contrato = Inteiro(m, "CODIGOFUNCCONTR");
    if (outEmp != ultimaOutEmp) {
      if (!primeira) IncrementarPrefixo();
      AdicionarEstabelecimento(0, FPrefixo, inscricao, Digitos(Texto(m, "INSCRFEDOUTEMP")), Inteiro(m, "TIPOINSCROUTEMP"),
                               outEmp);
      ultimaOutEmp = outEmp;
      novoEstab = true;
    }
    if (contrato != ultimoContrato || novoEstab) {
      if (contrato != ultimoContrato) TemObra = false;
      if (!primeira) {
        m.Prior();
        GerarRaisContrato(FIndiceEstab - (novoEstab ? 1 : 0));
        m.Next();
      }
      ultimoContrato = contrato;
      ZerarAcumuladores();
      FHoraExtra.clear();
    }
    const pl::TField* compet = m.FieldByName("COMPET");
    const int mes = compet->IsNull() ? 0 : pl::MonthOf(compet->AsDateTime());
    if (mes >= 1 && mes <= 12) {
      const pl::TField* base = m.FieldByName("BASEFGTS");
      const pl::TField* base13 = m.FieldByName("BASEFGTS13");
      FBaseFGTS[mes - 1] += base->IsNull() ? 0 : base->AsFloat();
      (Inteiro(m, "CODIGOTIPOCALC") == 23 ? FBaseFGTS13Tipo23 : FBaseFGTS13)[mes - 1] +=
          base13->IsNull() ? 0 : base13->AsFloat();
    }
    primeira = false;
    if (Progresso) Progresso->IncProgressoParcial();
  }
  IncrementarPrefixo();
  m.Last();
  GerarRaisContrato(FIndiceEstab);
  FHoraExtra.clear();
}

void TmoxORais::IncluirFuncionariosSemImposto() {
  // Contracts with payroll periods in the year but no tax calculation with
  // values still get a movement row (with zero bases).
  if (Progresso) Progresso->SetTextoParcial("Aguarde... Carregando dados! Funcionários afastados");
  if (!AcurAfast)
    AcurAfast = pl::ExecutarSQL(
        "SELECT A.CodigoFuncContr, A.DataAfast, A.DataTermino, A.DiasLicMedica, B.TipoAfastRais"
        " FROM Afastamento A JOIN Situacao B ON (B.CodigoSit = A.CodigoSit)"
        " WHERE A.CodigoEmpresa = :pCodigoEmpresa AND A.DataAfast <= :pDataFinal"
        " AND (A.DataTermino >= :pDataInicial OR A.DataTermino IS NULL)"
        " AND B.TipoAfastRais IS NOT NULL AND B.TipoAfastRais <> 0"
        " ORDER BY 1, 2, 3",
        *FParams);
  else
    pl::RefreshSQL(*AcurAfast, *FParams);
  AcurAfast->SetIndexFieldNames("CodigoFuncContr;DataAfast;DataTermino");

  auto comImposto = pl::ExecutarSQL(
      " select distinct IC.CodigoFuncContr ,IC.CODIGOOUTEMP from IMPOSTOCALCULO IC"
      " join PERIODOCALCULO PC1 on (PC1.CodigoEmpresa = IC.CodigoEmpresa and PC1.CodigoPerCalculo = IC.CodigoPerCalculo"
      " and PC1.COMPET between :pDataInicial and :pDataFinal)"
      " where IC.CodigoEmpresa = :pCodigoEmpresa and IC.ComProcesso = '1'"
      " and (coalesce(IC.VALORFGTSNORM, 0) + coalesce(IC.VALORFGTS13, 0) + coalesce(IC.VALORADICFGTSNORM, 0)"
      " + coalesce(IC.VALORADICFGTS13, 0) + coalesce(IC.BASEFGTSNORM, 0) + coalesce(IC.BASEFGTS13, 0)"
      " + coalesce(IC.BASEINSSFUNC, 0)) > 0"
      " order by 1, 2",
      *FParams);
  comImposto->SetIndexFieldNames("CodigoFuncContr;CodigoOutEmp");

  const bool rateio = Inteiro(*ACurTipo1, "UTILRATEIO") == 1;
  std::string sql =
      "select PC.CODIGOEMPRESA, " +
      std::string(rateio ? "CR.CODIGOOUTEMP" : "CAST(0 AS INTEGER)") + " as CodigoOutEmp, " +
      (rateio ? "OE.INSCRFEDERAL" : "CAST('0' AS VARCHAR(20))") + " as InscrFedOutEmp, " +
      (rateio ? "OE.TIPOINSCR" : "CAST(0 AS INTEGER)") +
      " as TipoInscrOutEmp, FPC.CodigoFuncContr, FP.NomeFunc, FP.PISFunc, PC.Compet, PC.CodigoTipoCalc,"
      " PC.DataInicialFolha, PC.DataFinalFolha, CAST(0 AS NUMERIC(14,2)) as BaseFGTS,"
      " CAST(0 AS NUMERIC(14,2)) as BaseFGTS13, CAST(1 AS INTEGER) as SemImpostoCalculo"
      " from PERIODOCALCULO PC"
      " join FUNCPERCALCULO FPC on (FPC.CodigoEmpresa = PC.CodigoEmpresa and FPC.CodigoPerCalculo = PC.CodigoPerCalculo)"
      " join FUNCLOCAL FL on (FL.CodigoEmpresa = FPC.CodigoEmpresa and FL.CodigoFuncContr = FPC.CodigoFuncContr"
      " and FL.DATATRANSF = FPC.DATALOCAL)"
      " join FuncContrato F on (F.CodigoEmpresa = FPC.CodigoEmpresa and F.CodigoFuncContr = FPC.CodigoFuncContr"
      " and (F.DATADEM is null or F.DATADEM > :pDataDem))"
      " join FuncPessoa FP on (FP.CodigoFuncPessoa = F.CodigoFuncPessoa)"
      " join TIPOCONTRATO TC on (TC.CodigoTipoContr = F.CodigoTipoContr and TC.ConstaRais = '1')"
      " join CALCULOEVENTO CE on (CE.CodigoEmpresa = PC.CodigoEmpresa and CE.CodigoPerCalculo = PC.CodigoPerCalculo"
      " and CE.CodigoFuncContr = FPC.CodigoFuncContr and CE.CODIGOEVENTO = :pCodigoEvento)";
  if (rateio)
    sql +=
        " join CALCULORATEIO CR on (CR.CodigoEmpresa = CE.CodigoEmpresa and CR.CodigoPerCalculo = CE.CodigoPerCalculo"
        " and CR.CodigoFuncContr = CE.CodigoFuncContr and CR.CodigoEvento = CE.CodigoEvento)"
        " left join OutraEmpEmp OEE on (OEE.CodigoEmpresa = CR.CodigoEmpresa and OEE.CodigoOutEmp = CR.CodigoOutEmp)"
        " left join OutraEmpresa OE on (OE.CodigoOutEmp = CR.CodigoOutEmp)";
  sql +=
      " where PC.CodigoEmpresa = :pCodigoEmpresa and PC.COMPET between :pDataInicial and :pDataFinal"
      " and FL.CODIGOESTAB = :pCodigoEstab and FL.DATATRANSF <= :pDataFinal"
      " order by 1, 2, 5, 8";
  auto candidatos = pl::ExecutarSQL(sql, *FParams);
  auto outrasEmp = pl::ExecutarSQL(
      "select CodigoOutEmp , TipoOutemp , TipoObra from OutraEmpEmp where CodigoEmpresa = :pCodigoEmpresa  Order by "
      "CodigoOutEmp ",
      *FParams);
  outrasEmp->SetIndexFieldNames("CodigoOutEmp");

  const pl::TDateTime primeiroDia = FDataInicial, ultimoDia = FDataFinal;
  pl::TnClientDataSet& c = *candidatos;
  c.SetIndexFieldNames("");  // rows keep their places while they are moved to the own company
  for (c.First(); !c.Eof();) {
    const pl::Variant contrato = c.FieldByName("CODIGOFUNCCONTR")->AsVariant();
    const pl::Variant outEmp = c.FieldByName("CODIGOOUTEMP")->AsVariant();
    if (comImposto->FindKey({contrato, outEmp})) {
      c.Delete();
      continue;
    }
    bool paraPropria = false;
    AcurAfast->SetRange({contrato}, {contrato});
    if (!AcurAfast->IsEmpty()) {
      AcurAfast->First();
      const pl::TDateTime inicio = pl::DateOf(AcurAfast->FieldByName("DATAAFAST")->AsDateTime());
      bool semTermino = false;
      pl::TDateTime ultimoTermino = 0;
      for (; !AcurAfast->Eof(); AcurAfast->Next()) {
        const pl::TField* t = AcurAfast->FieldByName("DATATERMINO");
        if (t->IsNull())
          semTermino = true;
        else
          ultimoTermino = pl::DateOf(t->AsDateTime());
      }
      // On leave the whole year.
      paraPropria = inicio <= primeiroDia && (semTermino || ultimoTermino >= ultimoDia);
    }
    AcurAfast->CancelRange();
    if (!paraPropria && !outEmp.IsClear() && outrasEmp->FindKey({outEmp}))
      paraPropria = EhTomador(Inteiro(*outrasEmp, "TIPOOUTEMP"), Inteiro(*outrasEmp, "TIPOOBRA"));
    if (paraPropria) {
      c.Edit();
      c.FieldByName("CODIGOOUTEMP")->SetAsInteger(0);
      c.FieldByName("INSCRFEDOUTEMP")->SetAsString("0");
      c.Post();
    }
    c.Next();
  }

  pl::TnClientDataSet& m = *FMovto;
  for (c.First(); !c.Eof(); c.Next()) {
    if (m.FindKey({c.FieldByName("CODIGOOUTEMP")->AsVariant(), c.FieldByName("CODIGOFUNCCONTR")->AsVariant(),
                   c.FieldByName("COMPET")->AsVariant()}))
      continue;
    // The key columns of the movement must have values.
    for (const char* campo : {"CODIGOEMPRESA", "CODIGOOUTEMP", "CODIGOFUNCCONTR", "COMPET", "CODIGOTIPOCALC"}) {
      if (!c.FieldByName(campo)->IsNull()) continue;
      const pl::TField* compet = c.FieldByName("COMPET");
      throw pl::Exception("Campo " + std::string(campo) + " não pode ter valor Nulo.\r\n" + "Empresa " +
                          Texto(c, "CODIGOEMPRESA") + ", Func. " + Texto(c, "CODIGOFUNCCONTR") + ", Compet. " +
                          (compet->IsNull() ? std::string() : pl::FormatDateTime("dd/mm/yyyy", compet->AsDateTime())) +
                          ", Codigo Out.Emp. " + Texto(c, "CODIGOOUTEMP"));
    }
    m.Append();
    for (int i = 0; i < m.FieldCount() && i < c.FieldCount(); ++i) m.Fields(i)->SetValue(c.Fields(i)->AsVariant());
    m.Post();
  }
}
