#pragma once
// SQL of the consultation that sets, worker by worker, the FGTS base and
// deposit the payroll computed (terminations and calculated events) beside
// those of the eSocial S-5003 returns, for one company and one competence
// (monthly) or year (annual 13th salary); or the payroll's values alone.
// The builder only returns the text; consultation screens run it.
//
//   auto sql = TnMoxDebitoFGTSSQL::New(cdConsulta, 1)
//                  ->IndicativoConsulta(icMensal)
//                  ->TipoConsulta(tcAnalitico)
//                  ->CompetenciaConsulta(EncodeDate(2024, 5, 1))
//                  ->PegarSQL();
#include <array>
#include <memory>
#include <string>

#include "platform/core/Variant.h"

enum TnConsultaOuDM : int { cdConsulta };
enum TnIndicativoConsulta : int { icNull, icMensal, icAnual };
enum TnTipoConsulta : int { tcNull, tcSintetico, tcAnalitico };
enum TnCampoConformeEstrutura : int { ceCodigoEvento, ceDescrEvento, ceEstrutura, ceTipoFGTS };
// Origin of a payroll value: 1 termination, 2 calculated events, 3 the
// apportioned calculated events of a termination month.
using TnOrigemCalculo = int;

enum TnIndexConstDebigoFGTS : int {
  idTPVALOR_PERCENT_FGTS_8,
  idTPVALOR_PERCENT_FGTS_2,
  idTPVALOR_DE_PARA_GRRF,
  idTPVALOR_DE_PARA_13PGTO,
  idTPVALOR_COMPLEMENTARES,
  idCODIGOTIPOCALC_13PGTO,
  idTPVALOR_RESCISORIO,
  idCODIGOTIPOCALC_NAO_CALCULADO,
  idCODIGOTIPOCALC_MENSAL,
  idCODIGOTIPOCALC_MENSAL_01,
  idCODIGOTIPOCALC_COMPLEMENTAR,
  idCODIGOTIPOCALC_COMPLEMENTAR_07,
  idCODIGOTIPOCALC_COMPLEMENTAR_22,
  idSTATUS_TRANSACAO_PROCESSADO_OU_ADVERTENCIA,
  idFOLHA_COMPLEMENTAR,
  idTPFGTS_NORMAL,
  idTPFGTS_13PGTO,
  idTPFGTS_GRRF,
  idTIPODCTOCOMPL_DISSIDIO,
  idINDINCIDENCIA_BASEAPURACAO_NORMAL,
  idAPURACAO_MENSAL,
  idAPURACAO_ANUAL_13SALARIO,
  idCOD_LOTACAO_PADRAO,
  idSEQUENCIA_RESCISAO_NORMAL,
  idPENCENTUAL_DOIS,
  idPENCENTUAL_TRES_DOIS,
  idPENCENTUAL_OITO,
  idESTRUTURAS_PARA_DESCONSIDERAR,
  idESTRUTURAS_13PGTO,
  idESTRUTURAS_13PGTO_COMPLEMENTAR_1,
  idESTRUTURAS_AVISO_PREVIO,
  idESTRUTURAS_13PGTO_COMPLEMENTAR_MAIOR2,
  idESTRUTURAS_13PGTO_APURACAO,
  idEVENTO_EXCLUSAO_DESCONSIDERAR,
  idDESCTPVALOR_NULL,
};

// The texts of the constants, put into the SQL as they stand.
class TnConstsDebitoFGTSSQL {
 public:
  const std::string& Texto(TnIndexConstDebigoFGTS indice) const;

 private:
  static const std::array<std::string, idDESCTPVALOR_NULL + 1> kTextos;
};

class InMoxDebitoFGTSSQL {
 public:
  virtual ~InMoxDebitoFGTSSQL() = default;
  // The finished text; raises when competence, company, indicator or kind
  // is missing.
  virtual std::string PegarSQL() = 0;
  virtual std::shared_ptr<InMoxDebitoFGTSSQL> IndicativoConsulta(TnIndicativoConsulta indicativo) = 0;
  virtual std::shared_ptr<InMoxDebitoFGTSSQL> TipoConsulta(TnTipoConsulta tipoConsulta) = 0;
  virtual std::shared_ptr<InMoxDebitoFGTSSQL> CompetenciaConsulta(pl::TDateTime competencia) = 0;
  // Contracts, in the selection syntax ("1..3;7").
  virtual std::shared_ptr<InMoxDebitoFGTSSQL> FiltroPorFuncionario(const std::string& funcionario) = 0;
  virtual std::shared_ptr<InMoxDebitoFGTSSQL> ApenasValoresTovaris(bool dadosTovaris) = 0;
  virtual std::shared_ptr<InMoxDebitoFGTSSQL> EmissaoGuia(int emissaoGuia) = 0;
  virtual std::shared_ptr<InMoxDebitoFGTSSQL> CodigoCategoria(int codigoCategoria) = 0;
};

class TnMoxDebitoFGTSSQL final : public InMoxDebitoFGTSSQL,
                                 public std::enable_shared_from_this<TnMoxDebitoFGTSSQL> {
 public:
  // eSocial category of a worker of the return without registration number
  // (a director with FGTS).
  static constexpr int kCategoriaSemMatricula = 721;

  TnMoxDebitoFGTSSQL(TnConsultaOuDM consultaOuDM, int codigoEmpresa);
  static std::shared_ptr<InMoxDebitoFGTSSQL> New(TnConsultaOuDM consultaOuDM, int codigoEmpresa);

  std::string PegarSQL() override;
  std::shared_ptr<InMoxDebitoFGTSSQL> IndicativoConsulta(TnIndicativoConsulta indicativo) override;
  std::shared_ptr<InMoxDebitoFGTSSQL> TipoConsulta(TnTipoConsulta tipoConsulta) override;
  std::shared_ptr<InMoxDebitoFGTSSQL> CompetenciaConsulta(pl::TDateTime competencia) override;
  std::shared_ptr<InMoxDebitoFGTSSQL> FiltroPorFuncionario(const std::string& funcionario) override;
  std::shared_ptr<InMoxDebitoFGTSSQL> ApenasValoresTovaris(bool dadosTovaris) override;
  std::shared_ptr<InMoxDebitoFGTSSQL> EmissaoGuia(int emissaoGuia) override;
  std::shared_ptr<InMoxDebitoFGTSSQL> CodigoCategoria(int codigoCategoria) override;

  // The grouped values of one origin (1, 2 or 3); any other origin raises.
  std::string PegarSQLSinteticosTovaris(TnOrigemCalculo origem, bool retorno);

 private:
  void ValidarDadosParaRetornarSQL() const;
  std::string MontarSQLDebitoFGTSRetorno();
  std::string MontarSQLDebitoFGTSTovaris();
  std::string PegarSQLValoresTovaris(bool retorno);
  std::string PegarSQLRescisaoTovaris(bool retorno);
  std::string MontarSQLCalculoEvento(TnOrigemCalculo origem, bool retorno, bool existencia);
  std::string FormatarSQLParaSintetico(const std::string& sql) const;
  std::string PegarCamposConformeEstrutura(TnCampoConformeEstrutura campo, bool retorno) const;
  std::string PegarDESCTPVALORSintetico(bool retorno) const;
  std::string PegarApuracaoEstruturaTovaris(const std::string& aliasEvento) const;
  std::string PegarFiltroApuracaoDadosTovaris(const std::string& alias) const;
  std::string FiltroIndApuracaoRetornoeSocial(const std::string& alias) const;
  std::string PegarFiltroEmpresa(const std::string& alias) const;
  std::string PegarFiltroCategoriaeSocial(const std::string& alias) const;
  std::string PegarFiltroFuncionario(const std::string& alias) const;
  std::string ValorSimSQL() const;
  std::string ValorNaoSQL() const;
  const std::string& PegarConstantesString(TnIndexConstDebigoFGTS indice) const;
  // Columns shared by the payroll values (rate, apuração, inscription).
  std::string PegarTPVALOR(const std::string& alias) const;
  std::string PegarNRINSC() const;
  std::string PegarFiltroEstruturas(const std::string& aliasEvento) const;
  std::string PegarFiltroTipoCalculo() const;

  std::unique_ptr<TnConstsDebitoFGTSSQL> FConsts;
  TnIndicativoConsulta FIndicativo = icNull;
  TnTipoConsulta FTipoConsulta = tcNull;
  TnConsultaOuDM FConsultaOuDM;
  int FCodigoEmpresa;
  pl::TDateTime FCompetencia = 0;
  std::string FCodigoFuncPessoa;
  bool FDadosTovaris = false;
  int FEmissaoGuia = 0;
  int FCodigoCategoria = 0;
};
